#include "room/toolbar/AudioController.h"

#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "platform/phone/Haptics.h"
#include "room/QuilloRoom.h"

void AudioController::start()
{
    EventManager::instance()->eventPlayerState.addListener(this, &AudioController::onEventPlayerState);
}

void AudioController::onTapMic()
{
    Haptics::light();
    setUIState(muteAudio() ? UIState::micOn : UIState::micOff);
}

void AudioController::setUIState(UIState state)
{
    setMuteAudio(state == UIState::micOff);
    _apply();
    _sendState();
}

void AudioController::setMic(bool isEnable, bool isSignout)
{
    if (isSignout) {
        setMuteAudio(false);
        _apply();
    } else {
        setUIState(isEnable ? UIState::micOn : UIState::micOff);
    }
}

void AudioController::silence(bool isSilent)
{
    const bool wasOff = _isMicOff();
    setIsSilenced(isSilent);
    _apply();
    if (_isMicOff() != wasOff)
        _sendState();
}

void AudioController::_apply()
{
    QuilloRoom::instance()->MuteMicrophone(_isMicOff());
}

void AudioController::_sendState()
{
    NetworkAPIManager::sendEvent("playerState",
                                 {{"state", _isMicOff() ? "muteMic" : "enableMic"},
                                  {"uid", QuilloRoom::instance()->selfuid()},
                                  {"userId", Globals::user.userId},
                                  {"channelId", Globals::channelId}});
}

void AudioController::disableAllMicIcons()
{
    const QuilloRoom *room = QuilloRoom::instance();
    for (const QString &uid : room->otherUserIds())
        room->tile(uid)->setMicMuted(false);
}

void AudioController::onEventPlayerState(const EventData &event)
{
    const QuilloRoom *room = QuilloRoom::instance();
    const QString uid = Parser::getString(event.data, "uid");
    PlayerTile *tile = room->tile(uid);
    const bool isSendersTile = room->userIdsByUid().value(uid) == Parser::getString(event.data, "userId");
    if (!tile || tile == room->selfiePushFrame() || !isSendersTile)
        return;

    // Games mute players as part of play, which gets no sign. But no sign may stay on somebody who can be heard.
    const QString state = Parser::getString(event.data, "state");
    if (state == "enableMic")
        tile->setMicMuted(false);
    else if (state == "muteMic" && Config::REARRANGE_LAYOUTS_FROM_VIDEO_SURFACE)
        tile->setMicMuted(true);
}
