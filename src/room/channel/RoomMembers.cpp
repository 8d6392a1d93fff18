#include "room/channel/RoomMembers.h"

#include "core/config/Config.h"
#include "platform/channel/VideoSurface.h"
#include "room/tiles/PlayerTile.h"

RoomMembers::RoomMembers(QObject *parent)
    : QObject(parent)
    , _ownTile(new PlayerTile(this))
{
}

QStringList RoomMembers::otherUserIds() const
{
    QStringList others = _uids;
    others.removeOne(_selfuid);
    return others;
}

void RoomMembers::addSelf(const QString &uid)
{
    if (uid == _selfuid && _uids.contains(uid))
        return;
    // Nobody is reported before the player, so whoever is still listed belongs to an earlier channel.
    clear();
    _selfuid = uid;
    _uids.append(uid);
    _tiles.insert(uid, _ownTile);
    Q_EMIT selfuidChanged();
    Q_EMIT uidsChanged();
}

bool RoomMembers::add(quint32 number)
{
    const QString uid = QString::number(number);
    if (_uids.contains(uid) || _unseated.contains(uid))
        return false;
    if (_uids.size() >= Config::MAXIMUM_NUM_OF_PLAYERS) {
        _unseated.insert(uid);
        return true;
    }

    auto *tile = new PlayerTile(this);
    connect(new VideoSurface(number, tile), &VideoSurface::frameChanged, tile, &PlayerTile::setFrame);
    _uids.append(uid);
    _tiles.insert(uid, tile);
    Q_EMIT uidsChanged();
    return true;
}

void RoomMembers::identify(const QString &uid, const QString &userId, const QString &name)
{
    if (uid.isEmpty() || userId.isEmpty())
        return;
    // A player's word can come before their introduction, which names them.
    if (_userIds.value(uid) == userId) {
        if (!name.isEmpty() && !_names.contains(uid)) {
            _names.insert(uid, name);
            Q_EMIT identitiesChanged();
        }
        return;
    }
    // A frame names its sender, and a player has one tile: a claim on a tile that is somebody's already is refused.
    if (_userIds.contains(uid))
        return;
    // A player who comes back after a crash joins anew while the video service still shows their old self. The new
    // tile is theirs once the old one goes, unless its own player has claimed it meanwhile.
    if (_userIds.values().contains(userId)) {
        _laterClaims.insert(userId, {uid, name});
        return;
    }
    _userIds.insert(uid, userId);
    if (!name.isEmpty())
        _names.insert(uid, name);
    Q_EMIT identitiesChanged();
}

void RoomMembers::rename(const QString &userId, const QString &name)
{
    bool isRenamed = false;
    for (const auto &[uid, identified] : _userIds.asKeyValueRange()) {
        if (identified == userId && _names.value(uid) != name) {
            _names.insert(uid, name);
            isRenamed = true;
        }
    }
    if (auto later = _laterClaims.find(userId); later != _laterClaims.end())
        later->second = name;
    if (isRenamed)
        Q_EMIT identitiesChanged();
}

void RoomMembers::remove(const QString &uid)
{
    _unseated.remove(uid);
    _names.remove(uid);
    if (_uids.removeOne(uid)) {
        _dispose(_tiles.take(uid));
        Q_EMIT uidsChanged();
    }
    const QString userId = _userIds.take(uid);
    if (userId.isEmpty())
        return;
    Q_EMIT identitiesChanged();
    if (const auto [later, name] = _laterClaims.take(userId); _uids.contains(later))
        identify(later, userId, name);
}

void RoomMembers::clear()
{
    for (PlayerTile *tile : std::exchange(_tiles, {}))
        _dispose(tile);
    _uids.clear();
    _unseated.clear();
    _userIds.clear();
    _laterClaims.clear();
    _names.clear();
    Q_EMIT uidsChanged();
    Q_EMIT identitiesChanged();
}

void RoomMembers::_dispose(PlayerTile *tile)
{
    if (tile != _ownTile)
        tile->deleteLater();
}
