#pragma once

#include "platform/base/Json.h"

#include <QHash>
#include <QObject>

#include <memory>

class Budget;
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
    /// Fails the program when a kind of frame has no price, or a price no kind.
    Relay(Sessions &sessions, Presence &presence, const Relations &relations, Budget &budget);

    void accept(std::unique_ptr<QWebSocket> socket, const QString &source);

private:
    using Handler = void (Relay::*)(Connection *sender, const QString &action, const Json &data);

    void _onFrame(Connection *sender, const QString &action, const Json &data);
    void _relay(Connection *sender, const QString &action, const Json &data);
    void _update(Connection *sender, const QString &action, const Json &data);
    void _status(Connection *sender, const QString &action, const Json &data);
    void _ping(Connection *sender, const QString &action, const Json &data);
    void _sendToChannel(Connection *sender, const QString &frame) const;
    /// Ends the oldest, so that `max` are left with the one that comes.
    static void _endBeyond(QList<Connection *> open, qsizetype max);

    Sessions &_sessions;
    Presence &_presence;
    const Relations &_relations;
    Budget &_budget;
    const QHash<QString, Handler> _handlers;
};
