/*
 * Carries the profile panel's switches between the screen, the saved settings and push
 * registration. The invites switch is read at start, the notifications switch when
 * `checkSavedSettings` is called. A tap flips the property first, and what follows acts on the new
 * value.
 */
#include "lobby/profile/UISettingsController.h"

#include "core/config/Settings.h"
#include "core/services/PushNotification.h"
#include "platform/providers/RemoteNotifications.h"
#include "platform/session/ScreenWake.h"

void UISettingsController::start()
{
    if (ScreenWake *screen = ScreenWake::instance())
        screen->keepAwake();
    setInvitesOn(Settings::getIsInvitesOn());
    // An empty token means that the device could not be registered.
    RemoteNotifications::instance()->registrationFinished.addListener(
        this,
        [this](const QString &deviceToken, const QString &) { setAreNotificationsUnavailable(deviceToken.isEmpty()); });
}

void UISettingsController::checkSavedSettings()
{
    setNotificationsOn(Settings::getIsPushInit());
}

void UISettingsController::onTapNotifications()
{
    setNotificationsOn(!notificationsOn());
    if (notificationsOn())
        PushNotification::instance()->RegisterDevice();
    else
        PushNotification::instance()->UnregisterDevice();
}

void UISettingsController::onTapInvites()
{
    setInvitesOn(!invitesOn());
    Settings::setIsInvitesOn(invitesOn());
}
