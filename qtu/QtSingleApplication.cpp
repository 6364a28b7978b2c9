/*
 * The application keeps its id and a CInstanceChannel in a private Impl that the constructor
 * creates. initialize() links the channel's messages to the messageReceived signal, and optionally
 * to activateMainWidget, before it starts listening. sendMessage and activateMainWidget both run
 * their work inside guarded().
 */
#include "qtu/QtSingleApplication.h"

#include "qtu/CInstanceChannel.h"
#include "qtu/EventGuard.h"
#include "qtu/MainWidget.h"

#include <QWidget>

namespace qtu {

struct QtSingleApplication::Impl
{
    QString id;
    std::unique_ptr<CInstanceChannel> channel;
    bool initialized = false;
};

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv, bool)
    : QApplication(argc, argv), d(new Impl)
{
    d->id = id;
    d->channel = std::make_unique<CInstanceChannel>(id);
}

QtSingleApplication::~QtSingleApplication() = default;

void QtSingleApplication::initialize(bool activate)
{
    // The flag stops a second call from connecting again, which would make every message arrive
    // twice.
    if (d->initialized)
        return;
    d->initialized = true;
    connect(d->channel.get(), &CInstanceChannel::messageReceived, this,
            &QtSingleApplication::messageReceived);
    if (activate)
        connect(this, &QtSingleApplication::messageReceived, this,
                &QtSingleApplication::activateMainWidget);
    if (!d->channel->listen())
        qWarning("QtSingleApplication: cannot receive messages for this instance");
}

bool QtSingleApplication::isRunning() const
{
    return d->channel->isListening() || d->channel->isRunning();
}

QString QtSingleApplication::id() const
{
    return d->id;
}

bool QtSingleApplication::sendMessage(const QString& message, int timeout)
{
    bool delivered = false;
    guarded("QtSingleApplication::sendMessage",
            [&] { delivered = d->channel->sendMessage(message, timeout); });
    return delivered;
}

void QtSingleApplication::activateMainWidget()
{
    guarded("QtSingleApplication::activateMainWidget", [] {
        // Without a registered main widget, or once that widget is destroyed, nothing is raised.
        if (QWidget* widget = mainWidget()) {
            widget->raise();
            widget->activateWindow();
        }
    });
}

} // namespace qtu
