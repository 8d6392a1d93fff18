#pragma once

#include "platform/engine/Component.h"

/// The switches of the profile panel. It also keeps the screen awake for as long as the app runs.
class UISettingsController : public Component, public Published<UISettingsController>
{
    Q_OBJECT
    QML_ELEMENT

    ZIB_PROPERTY(bool, notificationsOn, setNotificationsOn, false)
    /// The device has refused to register for them.
    ZIB_PROPERTY(bool, areNotificationsUnavailable, setAreNotificationsUnavailable, false)
    /// Not shown: the sound effects also reach this device in the other players' sound, which no switch here stops.
    ZIB_PROPERTY(bool, soundOn, setSoundOn, true)
    /// Whether a friend request pops up. It is kept across runs.
    ZIB_PROPERTY(bool, invitesOn, setInvitesOn, true)

public:
    using Component::Component;

    void checkSavedSettings();

    Q_INVOKABLE void onTapNotifications();
    Q_INVOKABLE void onTapSounds() { setSoundOn(!soundOn()); }
    Q_INVOKABLE void onTapInvites();

private:
    void start() override;
};
