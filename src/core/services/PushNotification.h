#pragma once

#include "platform/engine/Published.h"

#include <QObject>

/// Registers the device for remote notifications, with the device's service and then with the backend.
class PushNotification : public QObject, public Published<PushNotification>
{
public:
    PushNotification();

    void RegisterDevice();
    void UnregisterDevice();

    void addListeners();
    void removeListeners();

private:
    void _onRegistrationFinished(const QString &deviceToken, const QString &error);
    void _onRegistered(const QString &arn);
    void _onNotificationReceived(const QString &alert);
    void _deregister(const QString &arn);
};
