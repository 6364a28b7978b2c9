// The child process of runProcess: a QProcess that copies what the program
// writes into an optional log file. Internal to the library.
#pragma once

#include <QProcess>

#include <memory>
#include <string>

namespace qtu {

class CProcess : public QProcess
{
public:
    // An empty name keeps no log.
    explicit CProcess(const std::string& logFileName);
    ~CProcess() override;
    CProcess(const CProcess&) = delete;
    CProcess& operator=(const CProcess&) = delete;

    void onReadyReadStdout();
    void onReadyReadStderr();
    void onProcessExited();

    // False once the log could not be opened or a write to it failed.
    bool logIsGood() const;
    // Flushes and closes the log; false when that failed.
    bool closeLog();

private:
    void writeLog(const QByteArray& bytes);

    struct Impl;
    std::shared_ptr<Impl> d;
};

} // namespace qtu
