#include "server/live/Relay.h"

#include "platform/base/Program.h"
#include "platform/base/VideoPass.h"
#include "server/budget/Costs.h"
#include "server/common/Input.h"
#include "server/live/Connection.h"
#include "server/live/Presence.h"
#include "server/store/Relations.h"
#include "server/store/Sessions.h"

namespace {

// An app has one socket, and a while two, when it has just come back. More only hold memory, and the server's time.
constexpr qsizetype MaxSocketsPerSession = 4;
// Two devices coming back at once.
constexpr qsizetype MaxSocketsPerAccount = 8;
// A household, a class or an office behind one address.
constexpr qsizetype MaxSocketsPerSource = 200;

} // namespace

Relay::Relay(Sessions &sessions, Presence &presence, const Relations &relations, Budget &budget)
    : _sessions(sessions)
    , _presence(presence)
    , _relations(relations)
    , _budget(budget)
    , _handlers({
          {"game", &Relay::_relay},
          {"playerState", &Relay::_relay},
          {"quit", &Relay::_relay},
          {"update", &Relay::_update},
          {"status", &Relay::_status},
          {"ping", &Relay::_ping},
      })
{
    for (const QString &action : _handlers.keys()) {
        if (!Costs::ofFrame(action))
            Program::fail(QString("The frame %1 has no price.").arg(action));
    }
    for (const QString &action : Costs::frames()) {
        if (action != "other" && !_handlers.contains(action))
            Program::fail(QString("The price of the frame %1 is for no frame.").arg(action));
    }
}

void Relay::accept(std::unique_ptr<QWebSocket> socket, const QString &source)
{
    const QByteArray cookie = socket->request().rawHeader("Cookie");
    const std::optional<Session> session = _sessions.find(cookie);
    if (!session)
        return socket.release()->deleteLater();

    QList<Connection *> sameSession;
    QList<Connection *> sameAccount;
    QList<Connection *> sameSource;
    for (Connection *open : _presence.connections()) {
        if (open->hasEnded())
            continue;
        if (open->session.id == session->id)
            sameSession.append(open);
        if (open->session.userId == session->userId)
            sameAccount.append(open);
        if (open->source == source)
            sameSource.append(open);
    }
    _endBeyond(sameSession, MaxSocketsPerSession);
    _endBeyond(sameAccount, MaxSocketsPerAccount);
    _endBeyond(sameSource, MaxSocketsPerSource);

    auto *connection = new Connection(std::move(socket), *session, source, _budget, this);
    _presence.add(connection, VideoPass::of(Sessions::tokenIn(cookie)));
    connect(connection, &Connection::received, this,
            [this, connection](const QString &action, const Json &data) { _onFrame(connection, action, data); });
    connect(connection, &Connection::ended, this, [this, connection] {
        _presence.remove(connection);
        connection->deleteLater();
    });
}

void Relay::_endBeyond(QList<Connection *> open, qsizetype max)
{
    // Oldest first: the newest is the one that the app uses.
    for (qsizetype i = 0; i + max <= open.size(); ++i) {
        if (!open[i]->hasEnded())
            open[i]->close(QWebSocketProtocol::CloseCodePolicyViolated, "too many sockets");
    }
}

void Relay::_onFrame(Connection *sender, const QString &action, const Json &data)
{
    if (data.contains("userId") && Input::text(data, "userId") != sender->session.userId)
        return;
    if (const Handler handler = _handlers.value(action))
        (this->*handler)(sender, action, data);
}

void Relay::_relay(Connection *sender, const QString &action, const Json &data)
{
    // Apps trust the sender that a frame names, so every relayed frame names one.
    Json named = data;
    named["userId"] = sender->session.userId;
    _sendToChannel(sender, Connection::frame(action, named));
}

void Relay::_update(Connection *sender, const QString &, const Json &data)
{
    _presence.move(sender, Input::text(data, "channelId"));
}

void Relay::_status(Connection *sender, const QString &, const Json &data)
{
    if (Input::text(data, "state") == "leaveChannel")
        _presence.move(sender, {});
}

void Relay::_ping(Connection *sender, const QString &action, const Json &data)
{
    if (const Json &interval = Input::member(data, "interval"); interval.is_number())
        sender->expectPingsEvery(interval.get<double>());
    // The answer keeps a proxy from taking the socket for idle.
    sender->send(Connection::frame(action, data));
}

void Relay::_sendToChannel(Connection *sender, const QString &frame) const
{
    // Games act on the relayed copy of their own messages, so a player in no channel needs it too.
    if (sender->channelId().isEmpty())
        return sender->send(frame);

    // A block holds here as at every endpoint: neither of the two hears the other, at whichever table they meet.
    const QSet<QString> &cutOff = _relations.cutOffFrom(sender->session.userId);
    for (Connection *member : _presence.seatedIn(sender->channelId())) {
        if (!cutOff.contains(member->session.userId))
            member->send(frame);
    }
}
