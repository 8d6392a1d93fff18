#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

class Database;

/// Friendships, invitations and blocks. Each reads as a sentence: the user invites, or has blocked, the other.
class Relations
{
public:
    explicit Relations(Database &db)
        : _db(db)
    {
    }

    QStringList friendsOf(const QString &userId) const;
    bool areFriends(const QString &userId, const QString &otherId) const;
    bool hasInvited(const QString &userId, const QString &otherId) const;
    bool hasBlocked(const QString &userId, const QString &otherId) const;
    /// Those whom the user has blocked, and those who have blocked the user. Kept in memory, since every relayed frame
    /// asks.
    const QSet<QString> &cutOffFrom(const QString &userId) const;
    /// The other is somebody else, exists, and neither of the two has blocked the other.
    bool canReach(const QString &userId, const QString &otherId) const;

    void invite(const QString &userId, const QString &otherId);
    void befriend(const QString &userId, const QString &otherId);
    /// Ends the friendship and any invitation between the two.
    void separate(const QString &userId, const QString &otherId);
    void block(const QString &userId, const QString &otherId);
    void unblock(const QString &userId, const QString &otherId);

private:
    void _forget(const QString &userId, const QString &otherId);

    Database &_db;
    // Dropped whenever a block of the user is added or removed, and read again from the database when next asked. A
    // transaction that is rolled back leaves nothing wrong here: the rows are only read once it is over.
    mutable QHash<QString, QSet<QString>> _cutOff;
};
