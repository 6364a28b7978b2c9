/*
 * Copies a child process's standard output and error into one log file as they arrive, through
 * slots that the KConnector in Impl ties to the process's signals. When the process finishes, both
 * channels are drained once more. A failed write makes logGood false, and no further writes are
 * made.
 */
#include "qtu/CProcess.h"

#include "qtu/KConnector.h"

#include <fstream>

namespace qtu {

struct CProcess::Impl
{
    std::string logFileName;
    std::shared_ptr<std::ofstream> log;
    bool logGood = true;
    KConnector<CProcess> connector;

    explicit Impl(CProcess* owner) : connector(owner) {}
};

CProcess::CProcess(const std::string& logFileName) : d(std::make_shared<Impl>(this))
{
    d->logFileName = logFileName;
    if (!logFileName.empty()) {
        d->log = std::make_shared<std::ofstream>(logFileName, std::ios::out | std::ios::binary |
                                                                  std::ios::trunc);
        // A file that cannot be opened marks the log bad from the start, so nothing is ever
        // written to it.
        d->logGood = d->log->is_open();
    }
    d->connector.bind0(this, SIGNAL(readyReadStandardOutput()), &CProcess::onReadyReadStdout);
    d->connector.bind0(this, SIGNAL(readyReadStandardError()), &CProcess::onReadyReadStderr);
    d->connector.bind0(this, SIGNAL(finished(int, QProcess::ExitStatus)),
                       &CProcess::onProcessExited);
}

CProcess::~CProcess()
{
    // The adapters go first: nothing may reach a half-destroyed object.
    d.reset();
}

void CProcess::writeLog(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !d->log || !d->logGood)
        return;
    d->log->write(bytes.constData(), static_cast<std::streamsize>(bytes.size()));
    d->logGood = static_cast<bool>(*d->log);
}

void CProcess::onReadyReadStdout()
{
    writeLog(readAllStandardOutput());
}

void CProcess::onReadyReadStderr()
{
    writeLog(readAllStandardError());
}

void CProcess::onProcessExited()
{
    onReadyReadStdout();
    onReadyReadStderr();
}

bool CProcess::logIsGood() const
{
    return d->logGood;
}

bool CProcess::closeLog()
{
    if (d->log && d->log->is_open()) {
        d->log->close();
        // Closing flushes the stream; a failure then also marks the log bad, and the result
        // reports the whole log's state.
        if (d->log->fail())
            d->logGood = false;
    }
    return d->logGood;
}

} // namespace qtu
