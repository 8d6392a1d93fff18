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
    ZIB_PROPERTY(bool, soundOn, setSoundOn, true)
    ZIB_PROPERTY(bool, invitesOn, setInvitesOn, true)

public:
    using Component::Component;

    void checkSavedSettings();

    Q_INVOKABLE void onTapNotifications();
    Q_INVOKABLE void onTapSounds() { setSoundOn(!soundOn()); }
    Q_INVOKABLE void onTapInvites() { setInvitesOn(!invitesOn()); }

private:
    void start() override;
};
