#include "room/toolbar/AudioController.h"

#include "core/config/Globals.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/phone/Haptics.h"
#include "room/QuilloRoom.h"
#include "room/tiles/PlayerLayoutsController.h"

namespace {
const QString mutedKey = "microphoneMuted";
/// The sender's own choice, beside what the others hear, which may be a game's silence. Older apps don't send it.
const char *const mutedByPlayerKey = "isMutedByPlayer";
} // namespace

void AudioController::start()
{
    EventManager::instance()->eventPlayerState.addListener(this, &AudioController::onEventPlayerState);
    setMuteAudio(KeyValueStore::instance()->getInt(mutedKey) == 1);
    _apply();
}

void AudioController::onTapMic()
{
    Haptics::light();
    setUIState(muteAudio() ? UIState::micOn : UIState::micOff);
}

void AudioController::setUIState(UIState state)
{
    setMuteAudio(state == UIState::micOff);
    KeyValueStore::instance()->setInt(mutedKey, muteAudio() ? 1 : 0);
    _apply();
    _sendState();
}

void AudioController::onLeftChannel(bool isSignOut)
{
    if (isSignOut) {
        setMuteAudio(false);
        KeyValueStore::instance()->deleteKey(mutedKey);
    }
    setIsSilenced(false);
    _apply();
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
                                  {mutedByPlayerKey, muteAudio()},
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

    // Games mute players as part of play, which gets no sign; the player's own choice does, whenever it comes. From an
    // app that does not tell the two apart, a mute during a game is taken for the game's. But no sign may stay on
    // somebody who can be heard.
    const QString state = Parser::getString(event.data, "state");
    const PlayerLayoutsController *layouts = PlayerLayoutsController::instance();
    // A newcomer, who announces themselves, learns that they will not hear this player.
    if (state == "userJoined" && _isMicOff())
        _sendState();
    else if ((state == "muteMic" || state == "enableMic") && event.data.contains(mutedByPlayerKey))
        tile->setMicMuted(Parser::getBoolean(event.data, mutedByPlayerKey));
    else if (state == "enableMic")
        tile->setMicMuted(false);
    else if (state == "muteMic" && !(layouts && layouts->isHeldByGame()))
        tile->setMicMuted(true);
}
