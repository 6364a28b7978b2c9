/*
 * Checks qtu::runProcess, which runs an argument vector without a shell. It returns true for a
 * zero exit and false for a nonzero exit, a crash, an empty vector, a missing program or an
 * unwritable log. A non-empty log path receives the program's output, and WarningCatcher records
 * the "runProcess:" warnings so the tests can check which appear.
 */
#include "qtu/ProcessRunner.h"

#include "WarningCatcher.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Returns the text "<missing>" when the file cannot be opened, so an absent log never compares
// equal to an empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

} // namespace

TEST(ProcessRunner, ExitCodesAndStartFailuresAreReported)
{
    WarningCatcher catcher;
    EXPECT_TRUE(qtu::runProcess({"/bin/sh", "-c", "exit 0"}, ""));
    EXPECT_FALSE(qtu::runProcess({"/bin/sh", "-c", "exit 3"}, ""));
    EXPECT_TRUE(catcher.saw("runProcess: /bin/sh exited with code 3"));
    // The shell kills itself, so the result is reported as a crash rather than as an exit code.
    EXPECT_FALSE(qtu::runProcess({"/bin/sh", "-c", "kill -9 $$"}, ""));
    EXPECT_TRUE(catcher.saw("runProcess: /bin/sh crashed"));
    EXPECT_FALSE(qtu::runProcess({}, ""));
}

TEST(ProcessRunner, MissingProgramFailsAndLogsNothing)
{
    WarningCatcher catcher;
    QTemporaryDir dir;
    const QString log = dir.filePath("run.log");
    EXPECT_FALSE(qtu::runProcess({"/nonexistent/program", "x"}, log.toStdString()));
    // The log is expected to exist but hold nothing, since a log that was never created would read
    // as "<missing>".
    EXPECT_EQ(readAll(log), QByteArray());
    EXPECT_EQ(catcher.from("runProcess:").size(), 1);
}

TEST(ProcessRunner, LogHoldsBothChannelsAsBytesAndArgumentsNeedNoShell)
{
    QTemporaryDir dir;
    const QString log = dir.filePath("run.log");
    // One argument with blanks, quotes and a semicolon reaches the program as
    // it is: no shell splits it or runs the part after ';'.
    const std::string tricky = "a b; touch '" + dir.filePath("pwned").toStdString() + "'";
    ASSERT_TRUE(qtu::runProcess({"/bin/sh", "-c",
                                 "printf 'out\\000\\377end'; sleep 0.2; printf '%s' \"$1\" >&2",
                                 "sh", tricky},
                                log.toStdString()));
    // The length 8 is given because the literal holds a NUL: "out", NUL, 0xFF and "end".
    const QByteArray out("out\0\xFF"
                         "end",
                         8);
    // Standard output comes first and the standard error text follows; the pause before writing to
    // standard error keeps that order.
    EXPECT_EQ(readAll(log), out + QByteArray::fromStdString(tricky));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("pwned")));
}

TEST(ProcessRunner, UnwritableLogIsReportedButProgramRuns)
{
    WarningCatcher catcher;
    QTemporaryDir dir;
    const QString marker = dir.filePath("ran");
    const std::string badLog = dir.filePath("no/such/folder/run.log").toStdString();
    EXPECT_FALSE(
        qtu::runProcess({"/bin/sh", "-c", "echo hi; : > '" + marker.toStdString() + "'"}, badLog));
    // The marker shows the program ran even though the call reports failure because of the log.
    EXPECT_TRUE(QFileInfo::exists(marker));
    EXPECT_EQ(
        catcher.count(
            QString("runProcess: cannot write the log %1").arg(QString::fromStdString(badLog))),
        1);
}

TEST(ProcessRunner, EventsAreServedWhileWaiting)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    EXPECT_TRUE(qtu::runProcess({"/bin/sh", "-c", "sleep 0.3"}, ""));
    // With a 10 ms timer over a 0.3 s run, more than three ticks can only come from events handled
    // during the wait.
    EXPECT_GT(ticks, 3);
}
