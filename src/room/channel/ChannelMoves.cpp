/*
 * Takes the player out of one channel and on to the next. A move out of a channel runs through
 * leaveChannel(), which resets the members, the title, the game and the tiles. The way back in is
 * left to ChannelJoin: after a fixed delay for a friend's or a public channel, otherwise once the
 * service confirms the leave. A new join has to be requested after leaveChannel(), since the leave
 * calls off whatever is pending.
 */
#include "room/channel/ChannelMoves.h"

#include "core/config/Globals.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "platform/channel/VideoChannel.h"
#include "room/QuilloRoom.h"
#include "room/RoomHub.h"
#include "room/RoomLobby.h"
#include "room/channel/ChannelJoin.h"
#include "room/channel/RoomMembers.h"
#include "room/tiles/PlayerLayoutsController.h"
#include "room/toolbar/AudioController.h"

namespace {

void hideLoadingBox()
{
    RoomLobby::instance()->enableLoadingBoxOverlayCanvas(false, "loading");
}

} // namespace

ChannelMoves::ChannelMoves(QuilloRoom *room, RoomMembers *members, ChannelJoin *join)
    : Component(room)
    , _room(room)
    , _members(members)
    , _join(join)
{
}

void ChannelMoves::start()
{
    EventManager::instance()->eventDeepLink.addListener(this, &ChannelMoves::onEventDeepLink);
}

void ChannelMoves::joinFriend(const QString &userId, Delegate::BooleanDelegate onSuccess,
                              Delegate::ErrorDelegate onError)
{
    const auto fail = [onError](const QString &error) {
        qInfo() << "joiningFriend error";
        hideLoadingBox();
        onError(error);
    };
    const auto follow = [this, onSuccess, fail, signOuts = _signOuts](const QString &channelId) {
        // A sign-out while the request was under way has raised the counter: asked at 0 and
        // answered at 1, the player is not taken into a channel.
        if (signOuts != _signOuts)
            return fail("signed out");
        if (channelId.isEmpty())
            return fail("no channel");

        leaveChannel(false);
        _join->joinLater(channelId, 1);
        onSuccess(true);
        RoomLobby::instance()->HideFriendsList();
        hideLoadingBox();
    };
    NetworkAPIManager::getChannel({{"userId", userId}}, {this, follow}, {this, fail});
}

void ChannelMoves::joinPublicRoom(const QString &channelId, const QString &roomName)
{
    qInfo().noquote() << "[QuilloRoom] channelId:" << channelId << "roomName:" << roomName;
    // These come before the check, so that a refused join leaves neither the splash nor the
    // loading box on screen.
    _room->hideLoadingSplash(2);
    hideLoadingBox();
    if (channelId.isEmpty() || !_join->isOpen())
        return;

    // With a game on, leavingChannel() tells it of the move first; otherwise there is none to
    // tell.
    if (RoomHub::isGameOn())
        leavingChannel();
    else
        leaveChannel(false);
    _join->joinLater(channelId, 1.5);
    // Set after the leave, which clears both this flag and the title.
    _room->setIsJoinedRoom(true);
    RoomLobby::instance()->updateBackground();
    _room->updateRoomTitleText(roomName);
}

void ChannelMoves::onTapLeaveChannel()
{
    leavingChannel();
    // leaveChannel() clears this flag through cancelPending(), so it is set only afterwards.
    _join->autoJoinWhenLeft();
    // Holds for a new channel of the player's own; an invitation that takes the join first drops
    // it.
    _join->openFriendsListAtNextJoin();
}

void ChannelMoves::leavingChannel()
{
    qInfo().noquote() << "[QuilloRoom] leaving channel" << Globals::channelId;
    _room->updateSplashScreenText("Leaving room");
    // A running game answers by leaving the channel itself, so the leave below may be the second.
    _room->setPlayerState(QuilloRoom::playerState::leavingChannel, _members->selfuid());
    _room->hideLoadingSplash(5);
    leaveChannel(false);
}

void ChannelMoves::leaveChannel(bool isSignOut)
{
    qInfo() << "[QuilloRoom] leaveChannel";
    _join->cancelPending();
    if (isSignOut) {
        ++_signOuts;
        _join->signOut();
        _room->setLoadingSplash(false);
    } else {
        // Both messages carry Globals::channelId, so they go out before it is cleared. A sign-out
        // sends neither.
        _announceLeave();
    }

    Globals::channelId.clear();
    _members->clear();
    _room->resizeRectPushFrame(false);
    _room->clearRoomTitleText();
    _room->setLeaveChannelWarning(false);
    // In this order: the tiles stay as they are for as long as a game holds them.
    RoomHub::instance()->closeGame();
    PlayerLayoutsController::instance()->arrangeSelfieStreams(isSignOut);

    _room->setIsJoinedRoom(false);
    RoomLobby::instance()->updateBackground();
    RoomLobby::instance()->showRoomFullText(false);

    // And in this one: a player who was muted must not be heard on the way out.
    if (_join->hasEngine())
        VideoChannel::instance()->leave();
    AudioController::instance()->onLeftChannel(isSignOut);
}

void ChannelMoves::_announceLeave()
{
    EventManager::instance()->eventStatus.raise(
        EventData::make("status", {{"isSelfLeftChannel", true}, {"channelId", Globals::channelId}}));
    NetworkAPIManager::sendEvent("status",
                                 {{"state", "leaveChannel"},
                                  {"uid", _members->selfuid()},
                                  {"userId", Globals::user.userId},
                                  {"channelId", Globals::channelId}});
}

void ChannelMoves::onEventDeepLink()
{
    // This only tells whether the link names a channel. The one joined is the invitation that
    // ChannelJoin holds, which autoJoinChannel() takes.
    const QString invited = Parser::getStringFromUrlParametersString(Globals::urlDeepLink, "c");
    qInfo().noquote() << "[QuilloRoom] onEventDeepLink: channelId:" << invited;
    if (invited.isEmpty()) {
        Globals::urlDeepLink.clear();
        return;
    }
    if (!_join->isOpen())
        return;

    // With no channel to leave there is no confirmation to wait for, so the join starts at once.
    if (Globals::channelId.isEmpty()) {
        _join->autoJoinChannel();
    } else {
        leaveChannel(false);
        _join->autoJoinWhenLeft();
    }
}
