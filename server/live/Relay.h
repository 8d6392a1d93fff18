#pragma once

#include "platform/base/Json.h"

#include <QObject>

#include <memory>

class Connection;
class Presence;
class Relations;
class QWebSocket;
class Sessions;

/// Acts on the frames that apps send. One thread handles them one at a time, which is what gives every member of a
/// channel the same order.
class Relay : public QObject
{
public:
    Relay(const Sessions &sessions, Presence &presence, const Relations &relations);

    void accept(std::unique_ptr<QWebSocket> socket);

private:
    void _onFrame(Connection *sender, const QString &action, const Json &data);
    void _sendToChannel(Connection *sender, const QString &frame) const;

    const Sessions &_sessions;
    Presence &_presence;
    const Relations &_relations;
};
