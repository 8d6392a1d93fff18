/*
 * Stores sign-ins under the digest of their token; the token itself goes to the caller of open()
 * and comes back in the cookie, where find() digests it again to look up the row. The time in
 * usedAt, in seconds, decides both which sign-in gives way to a new one and when one expires.
 * Sessions end through _close, whose ids tell the caller which ones are gone.
 */
#include "server/store/Sessions.h"

#include "server/common/Secrets.h"
#include "server/store/Database.h"

#include <QDateTime>

namespace {

// A session's use is written down once a day, not at every request.
constexpr qint64 UseEverySeconds = 24 * 60 * 60;

QString cookieValue(const QByteArray &cookie, const QByteArray &name)
{
    for (const QByteArray &piece : cookie.split(';')) {
        const QByteArray pair = piece.trimmed();
        if (pair.startsWith(name + '='))
            return QString::fromLatin1(pair.mid(name.size() + 1));
    }
    return {};
}

qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

QString Sessions::open(const QString &userId, QStringList &ended)
{
    const QString token = Secrets::token(32);
    // Skips the 9 used latest and ends the rest (-1 means no limit), before the new row makes 10.
    ended
        = _close("id IN (SELECT id FROM sessions WHERE userId = ? ORDER BY usedAt DESC, rowid DESC LIMIT -1 OFFSET ?)",
                 {userId, MaxPerAccount - 1});
    _db.run("INSERT INTO sessions (id, userId, usedAt) VALUES (?, ?, ?)", {Secrets::digest(token), userId, now()});
    return token;
}

QString Sessions::tokenIn(const QByteArray &cookie)
{
    return cookieValue(cookie, "session");
}

std::optional<Session> Sessions::find(const QByteArray &cookie)
{
    const Session session{Secrets::digest(tokenIn(cookie)), cookieValue(cookie, "userId")};
    const QString usedAt
        = _db.text("SELECT usedAt FROM sessions WHERE id = ? AND userId = ?", {session.id, session.userId});
    if (usedAt.isEmpty())
        return std::nullopt;
    if (usedAt.toLongLong() < now() - UnusedForSeconds) {
        // Its sockets and video may still be open: the sweep comes only once an hour.
        const QStringList ended = _close("id = ?", {session.id});
        if (onExpired && !ended.isEmpty())
            onExpired(ended);
        return std::nullopt;
    }
    // So usedAt may lag a day behind the real last use, and a session ends 89 to 90 days after
    // that use.
    if (usedAt.toLongLong() < now() - UseEverySeconds)
        _db.run("UPDATE sessions SET usedAt = ? WHERE id = ?", {now(), session.id});
    return session;
}

QStringList Sessions::closeAll(const QString &userId)
{
    return _close("userId = ?", {userId});
}

QStringList Sessions::expire()
{
    return _close("usedAt < ?", {now() - UnusedForSeconds});
}

QStringList Sessions::_close(const QString &where, const QVariantList &values)
{
    // The ids are read first, since the deleted rows can't tell them any more.
    const QStringList ids = _db.texts("SELECT id FROM sessions WHERE " + where, values);
    _db.run("DELETE FROM sessions WHERE " + where, values);
    return ids;
}
