#pragma once

#include <QString>

#include <optional>

class Database;

struct Session
{
    QString id; // not the token, which the server never keeps
    QString userId;
};

class Sessions
{
public:
    explicit Sessions(Database &db)
        : _db(db)
    {
    }

    /// Gives the new session's token.
    QString open(const QString &userId);
    /// The session that a "Cookie" header proves.
    std::optional<Session> find(const QByteArray &cookie) const;
    void closeAll(const QString &userId);

private:
    Database &_db;
};
