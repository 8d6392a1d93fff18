#pragma once

#include "core/events/EventData.h"
#include "platform/engine/Component.h"

#include <QHash>
#include <QString>

/// The player's microphone, and the signs on the tiles of those who have muted theirs.
///
/// The player's own choice and a game's silence are two things: the microphone is open only when neither closes it,
/// so a game never opens what its player closed, and when the game lets go the player's choice holds again. The choice
/// holds across leaving, joining and starting the app again; only signing out lets go of it.
class AudioController : public Component, public Published<AudioController>
{
    Q_OBJECT
    QML_ELEMENT
    /// The player has muted the microphone, whatever a game does.
    ZIB_PROPERTY(bool, muteAudio, setMuteAudio, false)
    /// A game keeps the player silent for now.
    ZIB_PROPERTY(bool, isSilenced, setIsSilenced, false)

public:
    enum class UIState { micOn, micOff };

    using Component::Component;

    /// Switches the player's own choice; while a game keeps them silent, it takes effect when the game lets go.
    Q_INVOKABLE void onTapMic();
    /// Sets the player's choice and tells the others what they hear, even when nothing changes.
    void setUIState(UIState state);
    /// The player has left the channel, and no game keeps them silent any more. At sign-out the microphone comes back
    /// on too, and nobody is told.
    void onLeftChannel(bool isSignOut);
    /// A game's silence, on top of the player's choice. The others are told when what they hear changes.
    void silence(bool isSilent);
    void disableAllMicIcons();

protected:
    void start() override;

private:
    bool _isMicOff() const { return muteAudio() || isSilenced(); }
    void _apply();
    void _sendState();
    void onEventPlayerState(const EventData &event);
    void _hearUnclaimed();

    /// What was said from a tile that the room did not yet know as its sender's, by tile and by state. A player back
    /// after a crash speaks from a new tile while the old one is still shown, and the new one is theirs once it goes.
    QHash<QString, QHash<QString, EventData>> _unclaimed;
};
