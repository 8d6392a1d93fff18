/*
 * Carries a registration through two asynchronous steps: the device's service answers with a
 * token, then the backend trades that token for an arn. Both are kept in `Settings`, where the
 * push-init flag also records whether notifications are wanted. Switching off may overtake either
 * step, so the last one checks that flag again.
 */
#include "core/services/PushNotification.h"

#include "core/config/Settings.h"
#include "core/net/NetworkAPIManager.h"
#include "platform/providers/RemoteNotifications.h"

#include <QDebug>

PushNotification::PushNotification()
{
    addListeners();
}

void PushNotification::RegisterDevice()
{
    qInfo() << "[PushNotification] RegisterDevice";
    // Set before the request goes out, because `_onRegistered` gives back any arn that arrives
    // while this flag is false.
    Settings::setIsPushInit(true);
    RemoteNotifications::instance()->registerDevice();
}

void PushNotification::UnregisterDevice()
{
    // With no arn stored there is nothing to name to the backend, so only the device's service is
    // told.
    if (const QString arn = Settings::getPushNotificationArn(); !arn.isEmpty())
        _deregister(arn);
    Settings::setIsPushInit(false);
    RemoteNotifications::instance()->unregisterDevice();
}

void PushNotification::addListeners()
{
    auto *service = RemoteNotifications::instance();
    service->registrationFinished.addListener(this, &PushNotification::_onRegistrationFinished);
    service->notificationReceived.addListener(this, &PushNotification::_onNotificationReceived);
}

void PushNotification::removeListeners()
{
    auto *service = RemoteNotifications::instance();
    service->registrationFinished.removeListener(this);
    service->notificationReceived.removeListener(this);
}

void PushNotification::_onRegistrationFinished(const QString &deviceToken, const QString &error)
{
    qInfo() << "[PushNotification] DidFinishRegisterForRemoteNotificationEvent";
    // An empty token means that registration failed. Returning here leaves the stored token as it
    // was and asks nothing of the backend.
    if (deviceToken.isEmpty()) {
        qInfo().noquote() << "[PushNotification] no deviceToken:" << error;
        return;
    }
    qInfo().noquote() << "[PushNotification] deviceToken:" << deviceToken;
    Settings::setDeviceToken(deviceToken);
    NetworkAPIManager::registerPushNotification(
        deviceToken, {this, &PushNotification::_onRegistered},
        {this, [] { qInfo() << "[PushNotification] registerPushNotification error"; }});
}

void PushNotification::_onRegistered(const QString &arn)
{
    Settings::setPushNotificationArn(arn);
    qInfo().noquote() << "[PushNotification] registerPushNotification arn:" << arn;
    // The player may have switched notifications off while this registration was on its way.
    if (!arn.isEmpty() && !Settings::getIsPushInit())
        _deregister(arn);
}

void PushNotification::_onNotificationReceived(const QString &alert)
{
    qInfo().noquote() << "[PushNotification] notification message:" << alert;
}

// Both outcomes are only logged: a failure is not retried and changes no setting.
void PushNotification::_deregister(const QString &arn)
{
    NetworkAPIManager::deregisterPushNotification(
        arn, {this, [] { qInfo() << "[PushNotification] deregisterPushNotification success"; }},
        {this, [] { qInfo() << "[PushNotification] deregisterPushNotification error"; }});
}
