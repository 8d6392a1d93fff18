/*
 * Keeps the list of open sockets and the seats they hold in channels, and tells friends and
 * watchers when a user's channel changes. remove() and move() follow one path: they note the
 * user's channel, reseat sockets through _seat(), update _connections, then let _announce()
 * compare the channel before with the one after. The order of _connections carries meaning, as
 * channelOf() takes the user's last seated socket in it for the user's place. _seated holds the
 * same seats by channel.
 */
#include "server/live/Presence.h"

#include "server/live/Connection.h"
#include "server/store/Database.h"
#include "server/store/Relations.h"
#include "server/video/VideoGate.h"

#include <QSet>

namespace {

void sendStatus(const QList<Connection *> &audience, const char *state, const QString &userId, const QString &channelId,
                bool isOnline)
{
    const QString frame = Connection::frame("status",
                                            {{"state", state},
                                             {"userId", userId},
                                             {"channelId", channelId},
                                             {"isOnline", isOnline},
                                             {"hasFocus", isOnline}});
    for (Connection *connection : audience)
        connection->send(frame);
}

// The result is a list of its own, in the order of `connections`, so a caller may change
// _connections while looping over it.
QList<Connection *> select(const QList<Connection *> &connections, QString Session::*field, const QStringList &values)
{
    const QSet<QString> wanted(values.begin(), values.end());
    QList<Connection *> selected;
    for (Connection *connection : connections) {
        if (wanted.contains(connection->session.*field))
            selected.append(connection);
    }
    return selected;
}

} // namespace

Presence::Presence(Database &db, const Relations &relations, VideoGate &video)
    : _db(db)
    , _relations(relations)
    , _video(video)
{
}

void Presence::add(Connection *connection, const QString &videoPass)
{
    _connections.append(connection);
    _video.admit(connection->session.id, videoPass);
}

// endSessions() calls this itself, and the socket's `ended` then brings a second call through
// Relay. That one finds no seat and no entry, sees the same channel before and after, and so sends
// nothing.
void Presence::remove(Connection *connection)
{
    const QString formerChannelId = channelOf(connection->session.userId);
    _seat(connection, {});
    _connections.removeOne(connection);
    _announce(connection->session.userId, formerChannelId, "offline");
}

void Presence::move(Connection *connection, const QString &channelId)
{
    const QString formerChannelId = channelOf(connection->session.userId);
    // After a reconnect the app's old socket may linger. It must not keep a seat.
    for (Connection *sameDevice : select(_connections, &Session::id, {connection->session.id}))
        _seat(sameDevice, {});
    _seat(connection, channelId);
    _connections.removeOne(connection);
    _connections.append(connection);
    _announce(connection->session.userId, formerChannelId, "leaveChannel");
}

void Presence::_seat(Connection *connection, const QString &channelId)
{
    if (!connection->_channelId.isEmpty()) {
        // The entry must exist: a non-empty _channelId and its place in _seated are written
        // together, below.
        auto seated = _seated.find(connection->_channelId);
        seated->removeOne(connection);
        if (seated->isEmpty())
            _seated.erase(seated);
    }
    connection->_channelId = channelId;
    if (!channelId.isEmpty())
        _seated[channelId].append(connection);
}

QString Presence::channelOf(const QString &userId) const
{
    // Searched from the end, where move() puts the socket that moved last. With a phone in A and
    // then a tablet in B, the user is in B; once the tablet leaves, the phone's seat puts them
    // back in A.
    const auto last = std::find_if(_connections.rbegin(), _connections.rend(), [&](const Connection *connection) {
        return connection->session.userId == userId && !connection->channelId().isEmpty();
    });
    return last == _connections.rend() ? QString() : (*last)->channelId();
}

QStringList Presence::usersIn(const QString &channelId) const
{
    QStringList userIds;
    for (const Connection *connection : _seated.value(channelId)) {
        // A user with devices in two channels counts only in the one that channelOf() gives, never
        // at both tables.
        if (channelOf(connection->session.userId) == channelId)
            userIds.append(connection->session.userId);
    }
    userIds.removeDuplicates();
    return userIds;
}

void Presence::notify(const QString &userId, const QString &action, const Json &data,
                      const QString &exceptSessionId) const
{
    for (Connection *connection : select(_connections, &Session::userId, {userId})) {
        if (exceptSessionId.isEmpty() || connection->session.id != exceptSessionId)
            connection->send(Connection::frame(action, data));
    }
}

void Presence::notifyOthers(const QString &userId, const QString &action, const Json &data) const
{
    const QStringList blocked = _db.texts("SELECT otherId FROM blocks WHERE userId = ?", {userId});
    const QString frame = Connection::frame(action, data);
    for (Connection *connection : _connections) {
        const QString &otherId = connection->session.userId;
        if (otherId != userId && !blocked.contains(otherId))
            connection->send(frame);
    }
}

void Presence::endSessions(const QStringList &sessionIds)
{
    // The code that the apps take for a sign-out.
    const auto signedOut = QWebSocketProtocol::CloseCode(4001);
    _video.shut(sessionIds);
    // The sockets are removed here rather than on `ended`, which comes later, so the seats are
    // free when this returns.
    for (Connection *connection : select(_connections, &Session::id, sessionIds)) {
        connection->close(signedOut, "signed out");
        remove(connection);
    }
}

void Presence::endAll()
{
    // close() emits no `ended` from within, so remove() can't change the list during the loop.
    for (Connection *connection : std::as_const(_connections))
        connection->close(QWebSocketProtocol::CloseCodeGoingAway, "the server stops");
}

void Presence::_announce(const QString &userId, const QString &formerChannelId, const char *leavingState) const
{
    const QString channelId = channelOf(userId);
    if (channelId == formerChannelId)
        return;

    // On a move from A to B, watchers of A first hear the leaving state for A, then friends and
    // watchers of B hear "joinChannel" for B. A friend who also watches A gets both, and the last
    // one must hold the present place.
    sendStatus(_watchersOf(formerChannelId, userId), leavingState, userId, formerChannelId, false);

    // Friends are told where the user is now. Were it the channel just left, their list would mark the user as "here".
    QList<Connection *> audience = _friendsOf(userId);
    for (Connection *watcher : _watchersOf(channelId, userId)) {
        if (!audience.contains(watcher))
            audience.append(watcher);
    }
    const bool isOnline = !channelId.isEmpty();
    sendStatus(audience, isOnline ? "joinChannel" : leavingState, userId, channelId, isOnline);
}

QList<Connection *> Presence::_friendsOf(const QString &userId) const
{
    return select(_connections, &Session::userId, _relations.friendsOf(userId));
}

// The query gives subscribed sessions whether connected or not; select() keeps those with a socket
// in _connections.
QList<Connection *> Presence::_watchersOf(const QString &tableId, const QString &userId) const
{
    return select(_connections, &Session::id,
                  _db.texts("SELECT sessionId FROM subscriptions JOIN sessions ON sessions.id = sessionId "
                            "WHERE tableId = ? AND userId NOT IN (SELECT otherId FROM blocks WHERE userId = ?)",
                            {tableId, userId}));
}
