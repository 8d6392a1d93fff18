/*
 * Answers questions about pairs of users from the database, and changes what it holds on them. A
 * friendship is two rows, one each way, while an invitation or a block is one row from the user
 * who made it. Only the blocks are cached, per user, in _cutOff, so a method that writes blocks
 * must also call _forget. No method opens a transaction, so changes of several statements are
 * stored together only when the caller wraps them in one.
 */
#include "server/store/Relations.h"

#include "server/store/Database.h"

QStringList Relations::friendsOf(const QString &userId) const
{
    return _db.texts("SELECT otherId FROM friends WHERE userId = ?", {userId});
}

bool Relations::areFriends(const QString &userId, const QString &otherId) const
{
    return _db.exists("SELECT 1 FROM friends WHERE userId = ? AND otherId = ?", {userId, otherId});
}

bool Relations::hasInvited(const QString &userId, const QString &otherId) const
{
    return _db.exists("SELECT 1 FROM invitations WHERE userId = ? AND otherId = ?", {userId, otherId});
}

bool Relations::hasBlocked(const QString &userId, const QString &otherId) const
{
    return _db.exists("SELECT 1 FROM blocks WHERE userId = ? AND otherId = ?", {userId, otherId});
}

const QSet<QString> &Relations::cutOffFrom(const QString &userId) const
{
    auto found = _cutOff.find(userId);
    if (found == _cutOff.end()) {
        const QStringList ids
            = _db.texts("SELECT otherId FROM blocks WHERE userId = ? UNION SELECT userId FROM blocks WHERE otherId = ?",
                        {userId, userId});
        found = _cutOff.insert(userId, QSet<QString>(ids.begin(), ids.end()));
    }
    // Points into _cutOff, so it holds only until the next call that adds or drops an entry.
    return *found;
}

bool Relations::canReach(const QString &userId, const QString &otherId) const
{
    return userId != otherId && _db.exists("SELECT 1 FROM users WHERE id = ?", {otherId})
        && !hasBlocked(userId, otherId) && !hasBlocked(otherId, userId);
}

void Relations::invite(const QString &userId, const QString &otherId)
{
    _db.run("INSERT OR IGNORE INTO invitations VALUES (?, ?)", {userId, otherId});
}

void Relations::befriend(const QString &userId, const QString &otherId)
{
    // Clears the rows of both directions first, so that the insert can't meet an old friendship
    // and no answered invitation stays.
    separate(userId, otherId);
    _db.run("INSERT INTO friends VALUES (?, ?), (?, ?)", {userId, otherId, otherId, userId});
}

void Relations::separate(const QString &userId, const QString &otherId)
{
    for (const QVariantList &pair : {QVariantList{userId, otherId}, QVariantList{otherId, userId}}) {
        _db.run("DELETE FROM friends WHERE userId = ? AND otherId = ?", pair);
        _db.run("DELETE FROM invitations WHERE userId = ? AND otherId = ?", pair);
    }
}

void Relations::block(const QString &userId, const QString &otherId)
{
    separate(userId, otherId);
    _db.run("INSERT OR IGNORE INTO blocks VALUES (?, ?)", {userId, otherId});
    _forget(userId, otherId);
}

void Relations::unblock(const QString &userId, const QString &otherId)
{
    _db.run("DELETE FROM blocks WHERE userId = ? AND otherId = ?", {userId, otherId});
    _forget(userId, otherId);
}

// A block by A puts B in A's set and A in B's, so both entries go.
void Relations::_forget(const QString &userId, const QString &otherId)
{
    _cutOff.remove(userId);
    _cutOff.remove(otherId);
}
