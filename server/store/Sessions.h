#pragma once

#include <QStringList>

#include <functional>
#include <optional>

class Database;

struct Session
{
    QString id; // not the token, which the server never keeps
    QString userId;
};

/// The sign-ins of each account. An account keeps a few, one for each of its devices: a further sign-in ends the one
/// that was used longest ago. A sign-in that goes unused for months ends too. Whoever ends sessions must also end
/// their sockets, once the change is stored (`Presence::endSessions`).
class Sessions
{
public:
    static constexpr int MaxPerAccount = 10;
    static constexpr qint64 UnusedForSeconds = 90LL * 24 * 60 * 60;

    explicit Sessions(Database &db)
        : _db(db)
    {
    }

    /// Gives the new session's token, and puts the ids of the sessions that it ends in `ended`.
    QString open(const QString &userId, QStringList &ended);
    /// The session token in a "Cookie" header, or nothing.
    static QString tokenIn(const QByteArray &cookie);
    /// The session that a "Cookie" header proves. Marks it used. One that has gone unused for too long is ended here
    /// and told to `onExpired`, so that it ends everywhere as soon as it is met, not at the next sweep.
    std::optional<Session> find(const QByteArray &cookie);
    /// Gives the ids of those it ended.
    QStringList closeAll(const QString &userId);
    QStringList expire();

    /// Given the ids of sessions that find() ended, once that is stored.
    std::function<void(const QStringList &)> onExpired;

private:
    QStringList _close(const QString &where, const QVariantList &values);

    Database &_db;
};
