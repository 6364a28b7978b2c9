// An application object that lets the first running instance of a program be
// found by later ones and receive text messages from them (typically the
// command line of a second start). Instances meet on a CInstanceChannel
// named by the id they share.
//
// Expected use: construct; if isRunning(), sendMessage() and end; otherwise
// initialize() and run the event loop.
#pragma once

#include "ce/CodeEditExport.h"

#include <QApplication>
#include <QString>

#include <memory>

namespace qtu {

class CODEEDIT_EXPORT QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    // Qt 6 applications always have a GUI: the flag is kept for callers and
    // not used.
    QtSingleApplication(const QString& id, int& argc, char** argv, bool GUIenabled = true);
    ~QtSingleApplication() override;

    // Starts listening for messages (once; later calls change nothing). With
    // activate, every received message also raises the main widget.
    void initialize(bool activate = true);

    // True when an instance of this id listens (this one, once initialised).
    bool isRunning() const;

    virtual QString id() const;

public slots:
    // True when the running instance received the message within the time-out.
    bool sendMessage(const QString& message, int timeout = 5000);
    // Raises the registered main widget (qtu::setMainWidget) and activates it.
    virtual void activateMainWidget();

signals:
    void messageReceived(const QString& message);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace qtu
