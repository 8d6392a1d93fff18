#pragma once

#include "platform/engine/Component.h"

struct EventData;

/// The player's microphone, and the signs on the tiles of those who have muted theirs.
class AudioController : public Component, public Published<AudioController>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(bool, muteAudio, setMuteAudio, false)

public:
    enum class UIState { micOn, micOff };

    using Component::Component;

    /// While a game enforces silence, it can only mute.
    Q_INVOKABLE void onTapMic();
    /// Switches the microphone and tells the others, even when nothing changes.
    void setUIState(UIState state);
    /// At sign-out the microphone comes back on, and nobody is told.
    void setMic(bool isEnable, bool isSignout);
    void disableAllMicIcons();

protected:
    void start() override;

private:
    void _mute(bool isMuted);
    void onEventPlayerState(const EventData &event);
};
