/*
 * Starts the child through CProcess, which also owns the log file, and then waits for it. With an
 * application object it waits in a local event loop so events keep being handled; without one it
 * blocks. The result joins the start, the exit status, the exit code and the outcome of closing
 * the log.
 */
#include "qtu/ProcessRunner.h"

#include "qtu/CProcess.h"
#include "qtu/QtStrings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>

namespace qtu {

namespace {

// Time allowed for the system to start (or fail to start) the program.
const int startTimeoutMs = 30000;

} // namespace

bool runProcess(const std::vector<std::string>& arguments, const std::string& logFileName)
{
    if (arguments.empty() || arguments.front().empty()) {
        qWarning("runProcess: no program given");
        return false;
    }
    const QString program = toQString(arguments.front());
    CProcess process(logFileName);
    // Remembered so that a log which never opened is warned about only once, and not again when
    // closeLog fails at the end.
    const bool logOpenFailed = !process.logIsGood();
    if (logOpenFailed)
        qWarning("runProcess: cannot write the log %s", qPrintable(toQString(logFileName)));

    QStringList programArguments;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        programArguments << toQString(arguments[i]);
    process.setProgram(program);
    process.setArguments(programArguments);
    process.start();
    if (!process.waitForStarted(startTimeoutMs)) {
        qWarning("runProcess: cannot start %s: %s", qPrintable(program),
                 qPrintable(process.errorString()));
        process.closeLog();
        return false;
    }

    if (QCoreApplication::instance() != nullptr) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        // The child may already have ended before the connection was made; entering the loop then
        // would wait for a finished signal that never comes.
        if (process.state() != QProcess::NotRunning)
            loop.exec();
    } else {
        process.waitForFinished(-1);
    }

    bool ok = true;
    if (process.exitStatus() != QProcess::NormalExit) {
        qWarning("runProcess: %s crashed", qPrintable(program));
        ok = false;
    } else if (process.exitCode() != 0) {
        qWarning("runProcess: %s exited with code %d", qPrintable(program), process.exitCode());
        ok = false;
    }
    // The log is closed on every path after a successful start, and a failed close alone turns the
    // result false.
    if (!process.closeLog()) {
        if (!logOpenFailed)
            qWarning("runProcess: cannot write the log %s", qPrintable(toQString(logFileName)));
        ok = false;
    }
    return ok;
}

} // namespace qtu
