/*
 * Gives the rest of the app one object for the room and hands calls on to helpers for the members,
 * the picture, the joins and the moves between channels. ChannelJoin and ChannelMoves hold a
 * pointer back and write their results into the room's properties, while changes among the members
 * come back as signals that the room raises as its own. Start-up calls loadSplash(), loadEngine()
 * and joinSelfieCam() in turn; until the last of them, join() is refused.
 */
#include "room/QuilloRoom.h"

#include "core/config/Globals.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "platform/channel/VideoChannel.h"
#include "platform/phone/Haptics.h"
#include "room/channel/ChannelJoin.h"
#include "room/channel/ChannelMoves.h"
#include "room/channel/FramePush.h"
#include "room/channel/RoomLifecycle.h"
#include "room/channel/RoomMembers.h"
#include "room/channel/RoomPresence.h"
#include "room/tiles/PlayerLayoutsController.h"
#include "startup/splash/SplashScreenController.h"

#include <QMetaEnum>

namespace {

// A QVariantMap reaches QML as a JavaScript object, so a name can be looked up there as
// namesByUid[uid].
QVariantMap toVariants(const QMap<QString, QString> &texts)
{
    QVariantMap variants;
    for (const auto &[key, text] : texts.asKeyValueRange())
        variants.insert(key, text);
    return variants;
}

} // namespace

// The helpers are built in the order the header declares them: ChannelMoves takes _members and
// _join, so both have to stay declared before _moves.
QuilloRoom::QuilloRoom(QObject *parent)
    : Component(parent)
    , _members(new RoomMembers(this))
    , _framePush(new FramePush(this))
    , _join(new ChannelJoin(this))
    , _moves(new ChannelMoves(this, _members, _join))
{
    new RoomPresence(this, _members, _framePush);
    new RoomLifecycle(this, _join);

    // The QML properties name the room's own signals as NOTIFY, so bindings would go stale without
    // these connections.
    connect(_members, &RoomMembers::selfuidChanged, this, &QuilloRoom::selfuidChanged);
    connect(_members, &RoomMembers::uidsChanged, this, &QuilloRoom::uidsChanged);
    connect(_members, &RoomMembers::identitiesChanged, this, &QuilloRoom::identitiesChanged);
}

QString QuilloRoom::selfuid() const
{
    return _members->selfuid();
}

QStringList QuilloRoom::uids() const
{
    return _members->uids();
}

QStringList QuilloRoom::otherUserIds() const
{
    return _members->otherUserIds();
}

QMap<QString, QString> QuilloRoom::userIdsByUid() const
{
    return _members->userIdsByUid();
}

QMap<QString, QString> QuilloRoom::namesByUid() const
{
    return _members->namesByUid();
}

void QuilloRoom::identify(const QString &uid, const QString &userId)
{
    _members->identify(uid, userId, {});
}

PlayerTile *QuilloRoom::tile(const QString &uid) const
{
    return _members->tile(uid);
}

PlayerTile *QuilloRoom::selfiePushFrame() const
{
    return _members->ownTile();
}

void QuilloRoom::showAddFriendShortcutButton(const QString &uid, const QString &userId)
{
    if (PlayerTile *player = tile(uid))
        player->setAddFriendUserId(userId);
}

void QuilloRoom::hideAddFriendShortcutButton(const QString &uid)
{
    // An empty user id stands for no offer, so hiding is the same call.
    showAddFriendShortcutButton(uid, {});
}

void QuilloRoom::removeUserOfflineProperties(const QString &uid)
{
    // A plain list that has to be pruned by hand, or the uid would stay ready after its player has
    // gone.
    uidsReady.removeAll(uid);
    _members->remove(uid);
    resizeRectPushFrame(false);
}

void QuilloRoom::setPlayerState(playerState state, const QString &uid)
{
    // The enumerator's name is the message: closeGame goes out as the text "closeGame", so
    // renaming one changes what the listeners receive.
    const char *name = QMetaEnum::fromType<playerState>().valueToKey(int(state));
    EventManager::instance()->eventSetGameState.raise(
        EventData::local({{"state", name}, {"uid", uid}, {"name", "QuilloRoom"}}));
}

void QuilloRoom::closingGame()
{
    setPlayerState(playerState::closeGame, selfuid());
}

void QuilloRoom::loadSplash()
{
    _join->signIn();
    setLoadingSplash(true);
}

void QuilloRoom::loadEngine()
{
    // A repeated call with the same pass keeps the engine; with another pass, as after a new
    // sign-in, createEngine() is called again.
    _join->loadEngine();
}

void QuilloRoom::joinSelfieCam()
{
    _join->joinSelfieCam();
}

void QuilloRoom::hideLoadingSplash(double timeDelay)
{
    after(timeDelay, [this] { setLoadingSplash(false); });
}

// The text is taken by value because the coroutine outlives the call: a reference could dangle by
// the time the next frame resumes it.
Task QuilloRoom::updateSplashScreenText(QString status)
{
    co_await nextFrame();
    setSplashScreenText(status);
}

void QuilloRoom::setSplashScreenText(const QString &status)
{
    if (auto *splash = SplashScreenController::instance())
        splash->setLoadingScreenStatus(status);
}

void QuilloRoom::join(const QString &channelId)
{
    _join->join(channelId);
}

void QuilloRoom::autoJoinChannel()
{
    _join->autoJoinChannel();
}

void QuilloRoom::joinFriend(const QString &userId, Delegate::BooleanDelegate onSuccess, Delegate::ErrorDelegate onError)
{
    _moves->joinFriend(userId, std::move(onSuccess), std::move(onError));
}

void QuilloRoom::joinPublicRoom(const QString &channelId, const QString &roomName)
{
    _moves->joinPublicRoom(channelId, roomName);
}

void QuilloRoom::waveFriend(const QString &userId, Delegate::BooleanDelegate onSuccess, Delegate::ErrorDelegate onError)
{
    // The success handler passes a fixed true, so onSuccess never gets false from here; a failure
    // arrives through onError.
    NetworkAPIManager::waveUser({{"wavedUserId", userId}}, {this, [onSuccess] { onSuccess(true); }},
                                std::move(onError));
}

void QuilloRoom::leaveChannel(bool isSignOut)
{
    _moves->leaveChannel(isSignOut);
}

void QuilloRoom::resetToolbarToDefault()
{
    PlayerLayoutsController::instance()->repositionToolBar(false);
}

// At a public table even a lone player can leave: with one uid and isJoinedRoom set, the warning
// opens. With two uids it opens in any channel.
void QuilloRoom::onTapOpenLeaveChannelWarning()
{
    // Alone in the own channel there is nothing to leave.
    if (uids().size() < 2 && !isJoinedRoom()) {
        Haptics::heavy();
        return;
    }
    Haptics::light();
    setLeaveChannelWarning(true);
}

void QuilloRoom::onTapCloseLeaveChannelWarning()
{
    Haptics::light();
    setLeaveChannelWarning(false);
}

void QuilloRoom::onTapLeaveChannel()
{
    _moves->onTapLeaveChannel();
}

bool QuilloRoom::hasEngine() const
{
    return _join->hasEngine();
}

void QuilloRoom::unloadEngine()
{
    _join->unloadEngine();
}

void QuilloRoom::MuteMicrophone(bool isMuted)
{
    // The channel keeps this for an engine that is yet to come, so the button never shows what is not so.
    VideoChannel::instance()->muteLocalAudio(isMuted);
}

void QuilloRoom::EnableVideo(bool pauseVideo)
{
    // Without an engine the request is dropped, not remembered, and ChannelJoin::join() switches
    // the video on whatever was asked before.
    if (hasEngine())
        VideoChannel::instance()->setVideoEnabled(!pauseVideo);
}

void QuilloRoom::enablePushFrames()
{
    _framePush->enablePushFrames();
}

void QuilloRoom::resizeRectPushFrame(bool isResizePushFramesInGame)
{
    _framePush->resizeRectPushFrame(isResizePushFramesInGame);
}

void QuilloRoom::resizeRectSmallWindow(bool isSmallWindow)
{
    _framePush->resizeRectSmallWindow(isSmallWindow);
}

void QuilloRoom::holdPictureSize(bool isHeld)
{
    _framePush->holdSize(isHeld);
}

bool QuilloRoom::isPictureSizeHeld() const
{
    return _framePush->isSizeHeld();
}

QVariantMap QuilloRoom::_hostSurfaces() const
{
    QVariantMap tiles;
    // The map is sorted by key as text, so "10" comes before "9"; the order in which the players
    // came is kept in uids, not here.
    for (const QString &uid : _members->uids())
        tiles.insert(uid, QVariant::fromValue(tile(uid)));
    return tiles;
}

QVariantMap QuilloRoom::_userIdsByUid() const
{
    return toVariants(userIdsByUid());
}

QVariantMap QuilloRoom::_namesByUid() const
{
    return toVariants(namesByUid());
}
