#include "lobby/profile/UISettingsController.h"

#include "core/config/Settings.h"
#include "core/services/PushNotification.h"
#include "platform/session/ScreenWake.h"

void UISettingsController::start()
{
    if (ScreenWake *screen = ScreenWake::instance())
        screen->keepAwake();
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
