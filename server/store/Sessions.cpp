#include "server/store/Sessions.h"

#include "server/common/Secrets.h"
#include "server/store/Database.h"

namespace {

QString cookieValue(const QByteArray &cookie, const QByteArray &name)
{
    for (const QByteArray &piece : cookie.split(';')) {
        const QByteArray pair = piece.trimmed();
        if (pair.startsWith(name + '='))
            return QString::fromLatin1(pair.mid(name.size() + 1));
    }
    return {};
}

} // namespace

QString Sessions::open(const QString &userId)
{
    const QString token = Secrets::token(32);
    _db.run("INSERT INTO sessions VALUES (?, ?)", {Secrets::digest(token), userId});
    return token;
}

std::optional<Session> Sessions::find(const QByteArray &cookie) const
{
    const Session session{Secrets::digest(cookieValue(cookie, "session")), cookieValue(cookie, "userId")};
    if (!_db.exists("SELECT 1 FROM sessions WHERE id = ? AND userId = ?", {session.id, session.userId}))
        return std::nullopt;
    return session;
}

void Sessions::closeAll(const QString &userId)
{
    _db.run("DELETE FROM sessions WHERE userId = ?", {userId});
}
