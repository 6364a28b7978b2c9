/*
 * Tests the single-instance channel over a local socket: where the socket lives and with what
 * rights, how a second instance finds and messages the first, and how stale files and malformed
 * frames are handled. The fixture points XDG_RUNTIME_DIR at a fresh temporary folder for each test
 * and restores it afterwards, and socketPath is expected to build its path from that variable. Raw
 * QLocalSocket peers speak the frame format directly: a four-byte big-endian length, then the
 * message bytes.
 */
#include "qtu/CInstanceChannel.h"

#include "WarningCatcher.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Every test gets its own private runtime folder, so tests running in
// parallel never meet.
class InstanceChannel : public ::testing::Test
{
protected:
    // Records whether XDG_RUNTIME_DIR was set at all, apart from its value, so TearDown can
    // restore exactly what was there.
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        m_hadOld = old != nullptr;
        if (m_hadOld)
            m_old = old;
        ::setenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override
    {
        if (m_hadOld)
            ::setenv("XDG_RUNTIME_DIR", m_old.c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    QString folder() const { return m_runtime.path(); }

    QTemporaryDir m_runtime; // created 0700
    bool m_hadOld = false;
    std::string m_old;
};

// Leaves a socket file that nobody listens on, as a crashed instance would.
void makeStaleSocket(const QString& path)
{
    // bind alone creates the file; since listen is never called, connecting to it fails while the
    // file stays.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray native = path.toLocal8Bit();
    // Strictly less, so the zeroed sockaddr_un still ends the path with a NUL byte.
    ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFileInfo::exists(path));
}

// Writes the length high byte first, e.g. frame(2, payload) starts with the bytes 00 00 00 02.
QByteArray frame(quint32 bytes, const QByteArray& payload)
{
    QByteArray f;
    for (int shift = 24; shift >= 0; shift -= 8)
        f.append(char((bytes >> shift) & 0xFF));
    return f + payload;
}

} // namespace

// The path is the same for equal ids and differs for different ones, and a hostile id still lands
// in the runtime folder. Once listening, the socket file carries no group or other permission
// bits.
TEST_F(InstanceChannel, SocketIsPrivateAndNamedByHash)
{
    const QString a = qtu::CInstanceChannel::socketPath("app");
    EXPECT_TRUE(a.startsWith(folder() + "/"));
    EXPECT_EQ(a, qtu::CInstanceChannel::socketPath("app"));
    EXPECT_NE(a, qtu::CInstanceChannel::socketPath("app2"));
    // The id cannot steer the path out of the folder.
    const QString evil = qtu::CInstanceChannel::socketPath("../../etc/passwd");
    EXPECT_EQ(QFileInfo(evil).absolutePath(), QFileInfo(a).absolutePath());

    qtu::CInstanceChannel receiver("app");
    ASSERT_TRUE(receiver.listen());
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(a).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << std::oct << st.st_mode;
}

// A runtime folder that anyone can write to is not used for the socket. EXPECT does not stop the
// test, so the mode is still put back at the end.
TEST_F(InstanceChannel, OpenRuntimeFolderIsNotUsed)
{
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    const QString path = qtu::CInstanceChannel::socketPath("app");
    EXPECT_FALSE(path.startsWith(folder() + "/")) << qPrintable(path);
    ::chmod(QFile::encodeName(folder()).constData(), 0700);
}

TEST_F(InstanceChannel, MessagePassedAndAcknowledged)
{
    qtu::CInstanceChannel receiver("editor");
    qtu::CInstanceChannel sender("editor");
    // With no listener, the sender reports no running instance, and its send fails within the 2000
    // ms timeout.
    EXPECT_FALSE(sender.isRunning());
    EXPECT_FALSE(sender.sendMessage("nobody", 2000));
    ASSERT_TRUE(receiver.listen());
    EXPECT_TRUE(receiver.isRunning()); // its own socket counts
    EXPECT_TRUE(sender.isRunning());

    QStringList got;
    QObject::connect(&receiver, &qtu::CInstanceChannel::messageReceived,
                     [&](const QString& m) { got << m; });
    const QString withNul = QString("a") + QChar(0) + QString("b") + QChar(0x20AC);
    // got is checked straight after the sends, so each message must already have been emitted by
    // the time sendMessage returns true. The empty string, an embedded NUL and a character outside
    // Latin-1 must all pass unchanged.
    EXPECT_TRUE(sender.sendMessage("open file.vhd", 20000));
    EXPECT_TRUE(sender.sendMessage("", 20000));
    EXPECT_TRUE(sender.sendMessage(withNul, 20000));
    EXPECT_EQ(got, (QStringList{"open file.vhd", "", withNul}));

    // A second listener on the same id is refused while the first lives.
    qtu::CInstanceChannel second("editor");
    EXPECT_FALSE(second.listen());
}

TEST_F(InstanceChannel, StaleSocketIsReplaced)
{
    const QString path = qtu::CInstanceChannel::socketPath("crashed");
    makeStaleSocket(path);
    qtu::CInstanceChannel sender("crashed");
    EXPECT_FALSE(sender.isRunning());
    EXPECT_FALSE(sender.sendMessage("x", 2000));

    qtu::CInstanceChannel receiver("crashed");
    ASSERT_TRUE(receiver.listen());
    QSignalSpy spy(&receiver, &qtu::CInstanceChannel::messageReceived);
    EXPECT_TRUE(sender.sendMessage("after crash", 20000));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "after crash");
}

TEST_F(InstanceChannel, OverLongMessageRefusedBothEnds)
{
    WarningCatcher catcher;
    qtu::CInstanceChannel receiver("limit");
    ASSERT_TRUE(receiver.listen());
    QSignalSpy spy(&receiver, &qtu::CInstanceChannel::messageReceived);

    qtu::CInstanceChannel sender("limit");
    // Each QChar takes two bytes, so maxMessageBytes/2+1 characters exceed the limit by one or two
    // bytes.
    const QString tooLong(int(qtu::CInstanceChannel::maxMessageBytes / 2 + 1), QChar('x'));
    EXPECT_FALSE(sender.sendMessage(tooLong, 2000));

    // A peer that announces more than the limit is cut off unheard.
    QLocalSocket raw;
    raw.connectToServer(qtu::CInstanceChannel::socketPath("limit"));
    ASSERT_TRUE(raw.waitForConnected(2000));
    // The header announces maxMessageBytes+2 bytes but only two follow, so the refusal can only
    // come from the announced length. The dropped connection and the warning naming that size show
    // it.
    raw.write(frame(quint32(qtu::CInstanceChannel::maxMessageBytes + 2), "ab"));
    raw.flush();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return raw.state() == QLocalSocket::UnconnectedState; }, 20000));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(catcher.saw(QString("CInstanceChannel: refused a message of %1 bytes")
                                .arg(qtu::CInstanceChannel::maxMessageBytes + 2)));
}

TEST_F(InstanceChannel, ReceiverReadsOnlyTheAnnouncedLength)
{
    qtu::CInstanceChannel receiver("exact");
    ASSERT_TRUE(receiver.listen());
    QSignalSpy spy(&receiver, &qtu::CInstanceChannel::messageReceived);

    QLocalSocket raw;
    raw.connectToServer(qtu::CInstanceChannel::socketPath("exact"));
    ASSERT_TRUE(raw.waitForConnected(2000));
    // Announces one character ("h", UTF-16LE) and sends more behind it.
    raw.write(frame(2, QByteArray("h\0trailing", 10)));
    raw.flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() == 1; }, 20000));
    EXPECT_EQ(spy.at(0).at(0).toString(), "h");
    ASSERT_TRUE(QTest::qWaitFor([&] { return raw.bytesAvailable() > 0; }, 20000));
    // After taking the message, the receiver writes one byte back to the peer.
    EXPECT_EQ(raw.read(1), QByteArray("\x06"));

    // A half-sent message is not emitted.
    QLocalSocket half;
    half.connectToServer(qtu::CInstanceChannel::socketPath("exact"));
    ASSERT_TRUE(half.waitForConnected(2000));
    // Eight bytes are announced and four are sent, so the message waits for the rest, and after
    // 100 ms still only the earlier one is counted.
    half.write(frame(8, QByteArray("a\0b\0", 4)));
    half.flush();
    QTest::qWait(100);
    EXPECT_EQ(spy.count(), 1);
}
