#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>

class PlayerTile;

/// The record of who is in the channel.
class RoomMembers : public QObject
{
    Q_OBJECT

public:
    explicit RoomMembers(QObject *parent);

    const QString &selfuid() const { return _selfuid; }
    const QStringList &uids() const { return _uids; }
    QStringList otherUserIds() const;
    const QMap<QString, QString> &userIdsByUid() const { return _userIds; }
    const QMap<QString, QString> &namesByUid() const { return _names; }
    PlayerTile *tile(const QString &uid) const { return _tiles.value(uid); }
    PlayerTile *ownTile() const { return _ownTile; }
    /// Counts those who found no seat as well.
    qsizetype playersInChannel() const { return _uids.size() + _unseated.size(); }

    void addSelf(const QString &uid);
    /// False when the uid is known already. With six seats taken, the newcomer is only counted.
    bool add(quint32 uid);
    /// The first word on who is behind a uid stands, and a user stands behind one uid: a later claim of theirs counts
    /// once the earlier uid is removed.
    void identify(const QString &uid, const QString &userId, const QString &name);
    /// The player took a new name, which their tile and the games show from now on.
    void rename(const QString &userId, const QString &name);
    void remove(const QString &uid);
    /// Keeps the own uid.
    void clear();

Q_SIGNALS:
    void selfuidChanged();
    void uidsChanged();
    void identitiesChanged();

private:
    void _dispose(PlayerTile *tile);

    QString _selfuid;
    QStringList _uids;
    QSet<QString> _unseated;
    QMap<QString, PlayerTile *> _tiles;
    QMap<QString, QString> _userIds;
    /// By user: the uid that they claimed, and the name, while another uid was theirs.
    QHash<QString, std::pair<QString, QString>> _laterClaims;
    QMap<QString, QString> _names;
    PlayerTile *_ownTile;
};
