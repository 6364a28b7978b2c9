// The channel between instances of one application: the first instance
// listens on a local socket, later ones find it there and pass it text
// messages. The socket lives in a folder private to the user, its name is a
// hash of the application id, and only peers of the same user are heard.
//
// A message travels as a 4-byte big-endian byte count followed by the text's
// UTF-16 code units (little-endian); the receiver emits it and then answers
// with one acknowledgement byte.
#pragma once

#include "ce/CodeEditExport.h"

#include <QObject>
#include <QString>

#include <memory>

namespace qtu {

class CODEEDIT_EXPORT CInstanceChannel : public QObject
{
    Q_OBJECT
public:
    // Longest message, in bytes of UTF-16 text, that is sent or accepted.
    static constexpr qint64 maxMessageBytes = qint64(1) << 20;

    explicit CInstanceChannel(const QString& id, QObject* parent = nullptr);
    ~CInstanceChannel() override;
    CInstanceChannel(const CInstanceChannel&) = delete;
    CInstanceChannel& operator=(const CInstanceChannel&) = delete;

    // The socket path for an id: $XDG_RUNTIME_DIR when that is a folder only
    // its owner (this user) can use, else a private folder under the
    // temporary folder. Empty when no private folder can be had.
    static QString socketPath(const QString& id);

    // True when a connection to a listener of this id (this object's own
    // included) succeeds within the time-out.
    bool isRunning(int timeoutMs = 1000) const;

    // Starts listening, first removing a socket that nobody listens on any
    // more. False (with a warning) when another instance listens already or
    // the socket cannot be made.
    bool listen();
    bool isListening() const;

    // Delivers a message to the listening instance. True once the receiver
    // has emitted it, false on no listener, a message over the size limit,
    // or no acknowledgement within the time-out. Waits in an event loop, so
    // a listener in this thread is served meanwhile.
    bool sendMessage(const QString& message, int timeoutMs);

signals:
    void messageReceived(const QString& message);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace qtu
