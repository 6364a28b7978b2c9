/*
 * Lets instances of one application talk over a local socket in a folder private to the user. The
 * first instance to call listen holds the socket. onNewConnection checks each peer's user and
 * gives it a Peer record and a time-out, and onReadyRead assembles the length header and the text,
 * emits messageReceived and answers with ackByte. sendMessage connects, writes an encodeMessage
 * frame and then waits for that byte, in an event loop when an application exists.
 */
#include "qtu/CInstanceChannel.h"

#include "qtu/EventGuard.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QTimer>

#include <QFile>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qtu {

namespace {

const char ackByte = '\x06';
// A connected peer that has not completed its message by then is dropped.
const int peerTimeoutMs = 10000;

bool isPrivateFolder(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return false;
    // Private means a real folder rather than a link (lstat), owned by the effective user, with no
    // group or other permission bits.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

QString privateFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && isPrivateFolder(runtime))
        return QString::fromLocal8Bit(runtime);

    const QString folder = QDir::tempPath() + "/qtu-" + QString::number(::geteuid());
    const QByteArray native = QFile::encodeName(folder);
    // EEXIST is accepted so that a folder already there is reused once it passes the checks below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    if (isPrivateFolder(native))
        return folder;
    // Ours but too open (an old umask): close it; someone else's: refuse.
    struct stat st;
    // Owner and type are checked again so that chmod is tried only on this user's own folder.
    if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        ::chmod(native.constData(), 0700) == 0 && isPrivateFolder(native))
        return folder;
    return QString();
}

bool peerIsSameUser(qintptr descriptor)
{
    struct ucred credentials = {};
    socklen_t length = sizeof credentials;
    // SO_PEERCRED gives the user of the process at the other end; a failed query counts as another
    // user.
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

QByteArray encodeMessage(const QString& message)
{
    // Two bytes per UTF-16 unit: "hi" gives the header 00 00 00 04, then 'h' 00 'i' 00.
    const quint32 bytes = quint32(message.size()) * 2;
    QByteArray frame;
    frame.reserve(int(4 + bytes));
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.append(char((bytes >> shift) & 0xFF));
    for (const QChar c : message) {
        frame.append(char(c.unicode() & 0xFF));
        frame.append(char(c.unicode() >> 8));
    }
    return frame;
}

QString decodeText(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    // A trailing odd byte is ignored; the receiver refuses odd counts before this is reached.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8))));
    return text;
}

// What the listener knows of one connected peer.
struct Peer
{
    QByteArray header;
    QByteArray text;
    qint64 expected = -1; // byte count from the header, -1 until it is read
    // Set once the whole message has been emitted; any later data from the peer is discarded.
    bool done = false;
};

} // namespace

struct CODEEDIT_HIDDEN CInstanceChannel::Impl
{
    Impl(CInstanceChannel* owner, const QString& channelId) : q(owner), id(channelId) {}

    CInstanceChannel* q;
    QString id;
    QLocalServer server;

    void onNewConnection();
    void onReadyRead(QLocalSocket* socket, Peer& peer);
};

CInstanceChannel::CInstanceChannel(const QString& id, QObject* parent)
    : QObject(parent), d(new Impl(this, id))
{
    // Connected here, so connections are served as soon as listen succeeds.
    connect(&d->server, &QLocalServer::newConnection, this,
            [this] { guarded("CInstanceChannel::newConnection", [&] { d->onNewConnection(); }); });
}

CInstanceChannel::~CInstanceChannel() = default;

QString CInstanceChannel::socketPath(const QString& id)
{
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return QString();
    const QByteArray hash = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256);
    // The first 32 hex digits of the id's SHA-256 keep the name fixed in length and made only of
    // hex digits, whatever the id holds.
    return folder + "/qtu-instance-" + QString::fromLatin1(hash.toHex().left(32));
}

bool CInstanceChannel::isRunning(int timeoutMs) const
{
    const QString path = socketPath(d->id);
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // A connection alone does not count: a listener of another user at the same path gives false.
    const bool sameUser = peerIsSameUser(socket.socketDescriptor());
    socket.abort();
    return sameUser;
}

bool CInstanceChannel::listen()
{
    if (d->server.isListening())
        return true;
    const QString path = socketPath(d->id);
    if (path.isEmpty()) {
        qWarning("CInstanceChannel: no private folder for the instance socket");
        return false;
    }
    // Two instances starting at once must not both take the socket.
    QLockFile lock(path + ".lock");
    // The lock is released when lock goes out of scope at return, after the server has bound the
    // socket or failed to.
    if (!lock.tryLock(5000)) {
        qWarning("CInstanceChannel: cannot lock %s", qPrintable(lock.fileName()));
        return false;
    }
    // Checked under the lock, so of two instances starting together the second sees the first
    // one's socket.
    if (isRunning())
        return false;
    // Reached only when no listener of this user answered, so the socket file here belongs to no
    // running instance of this user.
    QLocalServer::removeServer(path); // a socket left by an instance that died
    // UserAccessOption limits the socket file to this user, on top of the private folder.
    d->server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!d->server.listen(path)) {
        qWarning("CInstanceChannel: cannot listen on %s: %s", qPrintable(path),
                 qPrintable(d->server.errorString()));
        return false;
    }
    return true;
}

bool CInstanceChannel::isListening() const
{
    return d->server.isListening();
}

void CInstanceChannel::Impl::onNewConnection()
{
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        if (!peerIsSameUser(socket->socketDescriptor())) {
            qWarning("CInstanceChannel: refused a peer of another user");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto peer = std::make_shared<Peer>();
        // The peer record lives in the lambda, so it is freed together with the socket's
        // connections.
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, peer] {
            guarded("CInstanceChannel::readyRead", [&] { onReadyRead(socket, *peer); });
        });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The timer is tied to the socket and does nothing once the socket is gone; a peer still
        // connected after peerTimeoutMs is aborted.
        QTimer::singleShot(peerTimeoutMs, socket, [socket] { socket->abort(); });
        // Data buffered before readyRead was connected is read now instead of waiting for more to
        // arrive.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket, *peer);
    }
}

void CInstanceChannel::Impl::onReadyRead(QLocalSocket* socket, Peer& peer)
{
    if (peer.done) {
        socket->readAll(); // nothing more is expected from this peer
        return;
    }
    if (peer.expected < 0) {
        // The header may arrive in pieces, so only the bytes still missing are read, e.g. 1 and
        // then 3.
        peer.header += socket->read(4 - peer.header.size());
        if (peer.header.size() < 4)
            return;
        quint32 bytes = 0;
        for (const char c : peer.header)
            bytes = (bytes << 8) | uchar(c);
        // An odd count cannot hold whole UTF-16 units, and an over-long one is refused before any
        // text is buffered.
        if (bytes > quint32(maxMessageBytes) || bytes % 2 != 0) {
            qWarning("CInstanceChannel: refused a message of %u bytes", bytes);
            socket->abort();
            return;
        }
        peer.expected = bytes;
    }
    // Never past the announced length.
    peer.text += socket->read(peer.expected - peer.text.size());
    if (peer.text.size() < peer.expected)
        return;
    peer.done = true;
    const QString message = decodeText(peer.text);
    peer.text.clear();
    // A slot of messageReceived may destroy the socket; QPointer turns null then and the answer is
    // skipped.
    QPointer<QLocalSocket> alive(socket);
    guarded("CInstanceChannel::messageReceived", [&] { emit q->messageReceived(message); });
    if (alive.isNull())
        return;
    // The acknowledgement goes out only after the signal was emitted, which is what lets the
    // sender report delivery.
    socket->write(&ackByte, 1);
    socket->flush();
    socket->disconnectFromServer();
}

bool CInstanceChannel::sendMessage(const QString& message, int timeoutMs)
{
    // Measured in bytes, two per UTF-16 unit: 524288 characters make exactly 1048576 bytes and
    // pass, while 524289 make 1048578 and are refused.
    if (qint64(message.size()) * 2 > maxMessageBytes) {
        qWarning("CInstanceChannel: message too long (%lld characters)",
                 static_cast<long long>(message.size()));
        return false;
    }
    const QString path = socketPath(d->id);
    if (path.isEmpty())
        return false;
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs) || !peerIsSameUser(socket.socketDescriptor()))
        return false;
    socket.write(encodeMessage(message));

    bool acknowledged = false;
    // Reads one byte per call until a byte equal to ackByte has been seen.
    const auto readAck = [&] {
        if (!acknowledged && socket.bytesAvailable() > 0)
            acknowledged = socket.read(1) == QByteArray(1, ackByte);
    };
    // The time spent connecting counts against timeoutMs: with 1000 ms and 300 spent connecting,
    // 700 remain for the answer.
    const int remaining = int(qMax<qint64>(0, timeoutMs - clock.elapsed()));
    // Without an application object there is no event loop to run, so the socket is waited on once
    // instead.
    if (QCoreApplication::instance() != nullptr) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
            readAck();
            if (acknowledged)
                loop.quit();
        });
        connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
        connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(remaining);
        loop.exec();
    } else {
        socket.waitForReadyRead(remaining);
    }
    // A last read catches a byte that arrived together with the disconnect or after the loop
    // ended.
    readAck();
    socket.abort();
    return acknowledged;
}

} // namespace qtu
