/*
 * Suspends the call when the app loses focus with nobody else in the channel, and restores it when
 * focus returns. On quitting, it leaves the channel, unloads the engine and sends a last event.
 * Focus changes count only while there is an engine and the player is signed in.
 */
#include "room/channel/RoomLifecycle.h"

#include "core/auth/AuthenticationManager.h"
#include "core/net/NetworkAPIManager.h"
#include "platform/channel/VideoChannel.h"
#include "platform/engine/Application.h"
#include "room/QuilloRoom.h"
#include "room/channel/ChannelJoin.h"

RoomLifecycle::RoomLifecycle(QuilloRoom *room, ChannelJoin *join)
    : Component(room)
    , _room(room)
    , _join(join)
{
}

void RoomLifecycle::start()
{
    Application::instance()->onFocus.addListener(this, &RoomLifecycle::onApplicationFocus);
    Application::instance()->onQuit.addListener(this, &RoomLifecycle::onApplicationQuit);
}

void RoomLifecycle::onApplicationFocus(bool hasFocus)
{
    if (!_join->hasEngine() || !_join->isSignedIn())
        return;

    // Focus can go again before the queued return has run, and a reconnect must not follow the
    // disconnect below.
    cancelInvoke();
    if (hasFocus) {
        invoke(&RoomLifecycle::_focusingApplication, 0);
    } else if (_room->uids().size() < 2) {
        // In company, the call goes on in the background.
        NetworkAPIManager::disconnect();
        VideoChannel::instance()->setAudioEnabled(false);
        _audioDisabled = true;
    }
}

void RoomLifecycle::_focusingApplication()
{
    // Sound comes back only if the loss of focus switched it off here, and only once. The connect
    // below runs even when company kept the connection up.
    if (std::exchange(_audioDisabled, false))
        VideoChannel::instance()->setAudioEnabled(true);
    if (!_room->channelId().isEmpty()) {
        qInfo() << "[QuilloRoom] networkManagerConnectChannel";
        NetworkAPIManager::connect(_room->channelId(), false);
    }
}

void RoomLifecycle::onApplicationQuit()
{
    qInfo() << "[QuilloRoom] quit";
    // Without an engine there is no channel to leave, so no event goes out either.
    if (!_join->hasEngine())
        return;

    _join->cancelPending();
    VideoChannel::instance()->leave();
    _join->unloadEngine();
    NetworkAPIManager::sendEvent("quit",
                                 {{"state", "quitApp"},
                                  {"uid", _room->selfuid()},
                                  {"channelId", _room->channelId()},
                                  {"userId", AuthenticationManager::user().userId}});
}
