#pragma once

#include "platform/base/Json.h"

#include <QHash>
#include <QList>

class Connection;
class Database;
class Relations;
class VideoGate;

/// Who is connected, and in which channel. A user counts as online while in a channel, since only then can a friend
/// join them. Every change goes out as "status" to friends and to those who watch the table.
class Presence
{
public:
    Presence(Database &db, const Relations &relations, VideoGate &video);

    /// The video server lets in the socket's session, on the pass of its token, until the session ends.
    void add(Connection *connection, const QString &videoPass);
    void remove(Connection *connection);
    /// An empty id leaves the channel.
    void move(Connection *connection, const QString &channelId);

    /// Oldest move first.
    const QList<Connection *> &connections() const { return _connections; }
    /// Empty while offline. With several devices, the channel that was joined last.
    QString channelOf(const QString &userId) const;
    /// In the order in which they came.
    QStringList usersIn(const QString &channelId) const;
    /// The sockets seated in the channel, kept as they move and leave, since every relayed frame asks.
    QList<Connection *> seatedIn(const QString &channelId) const { return _seated.value(channelId); }

    /// Reaches every device of the user, but the one of the session `exceptSessionId`.
    void notify(const QString &userId, const QString &action, const Json &data,
                const QString &exceptSessionId = {}) const;
    /// Reaches every device of everyone but the user who may meet them in a list, a room or a chat: all but those whom
    /// the user has blocked, as the search shows them to all others and the blocked list to whoever blocked them.
    void notifyOthers(const QString &userId, const QString &action, const Json &data) const;
    /// The one way out for ended sessions: closes every socket of the sessions, telling each app that it is signed out,
    /// and takes them out of the video server; their users leave their channels and video rooms at once.
    void endSessions(const QStringList &sessionIds);
    /// Closes every socket, telling each app that the server goes away.
    void endAll();

private:
    void _announce(const QString &userId, const QString &formerChannelId, const char *leavingState) const;
    QList<Connection *> _friendsOf(const QString &userId) const;
    QList<Connection *> _watchersOf(const QString &tableId, const QString &userId) const;
    /// The one place where a socket's channel changes.
    void _seat(Connection *connection, const QString &channelId);

    Database &_db;
    const Relations &_relations;
    VideoGate &_video;
    QList<Connection *> _connections;
    QHash<QString, QList<Connection *>> _seated;
};
