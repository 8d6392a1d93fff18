#include "server/live/Relay.h"

#include "server/common/Input.h"
#include "server/live/Connection.h"
#include "server/live/Presence.h"
#include "server/store/Relations.h"

namespace {

constexpr qsizetype MaxSocketsPerSession = 4;

} // namespace

Relay::Relay(const Sessions &sessions, Presence &presence, const Relations &relations)
    : _sessions(sessions)
    , _presence(presence)
    , _relations(relations)
{
}

void Relay::accept(std::unique_ptr<QWebSocket> socket)
{
    const std::optional<Session> session = _sessions.find(socket->request().rawHeader("Cookie"));
    if (!session)
        return socket.release()->deleteLater();

    // An app has one socket, and a while two, when it has just come back. More only hold memory.
    QList<Connection *> sameSession;
    for (Connection *open : _presence.connections()) {
        if (open->session.id == session->id && !open->hasEnded())
            sameSession.append(open);
    }
    for (qsizetype i = 0; i + MaxSocketsPerSession <= sameSession.size(); ++i)
        sameSession[i]->end();

    auto *connection = new Connection(std::move(socket), *session, this);
    _presence.add(connection);
    connect(connection, &Connection::received, this,
            [this, connection](const QString &action, const Json &data) { _onFrame(connection, action, data); });
    connect(connection, &Connection::ended, this, [this, connection] {
        _presence.remove(connection);
        connection->deleteLater();
    });
}

void Relay::_onFrame(Connection *sender, const QString &action, const Json &data)
{
    if (data.contains("userId") && Input::text(data, "userId") != sender->session.userId)
        return;

    if (action == "game" || action == "playerState" || action == "quit") {
        // Apps trust the sender that a frame names, so every relayed frame names one.
        Json named = data;
        named["userId"] = sender->session.userId;
        _sendToChannel(sender, Connection::frame(action, named));
    } else if (action == "update") {
        _presence.move(sender, Input::text(data, "channelId"));
    } else if (action == "status") {
        if (Input::text(data, "state") == "leaveChannel")
            _presence.move(sender, {});
    } else if (action == "ping") {
        if (const Json &interval = Input::member(data, "interval"); interval.is_number())
            sender->expectPingsEvery(interval.get<double>());
        // The answer keeps a proxy from taking the socket for idle.
        sender->send(Connection::frame(action, data));
    }
}

void Relay::_sendToChannel(Connection *sender, const QString &frame) const
{
    // Games act on the relayed copy of their own messages, so a player in no channel needs it too.
    if (sender->channelId.isEmpty())
        return sender->send(frame);

    // A block holds here as at every endpoint: neither of the two hears the other, at whichever table they meet.
    const QStringList cutOff = _relations.cutOffFrom(sender->session.userId);
    for (Connection *member : _presence.connections()) {
        if (member->channelId == sender->channelId && !cutOff.contains(member->session.userId))
            member->send(frame);
    }
}
