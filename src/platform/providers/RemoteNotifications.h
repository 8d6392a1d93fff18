#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Published.h"

#include <QString>

/// The device's push service.
class RemoteNotifications : public Published<RemoteNotifications>
{
public:
    virtual ~RemoteNotifications() = default;

    /// Asks for alerts, badges and sounds, then for a device token. `registrationFinished` gives the answer.
    virtual void registerDevice() = 0;
    virtual void unregisterDevice() = 0;

    /// The device token and an error text; one of them is empty.
    Event<QString, QString> registrationFinished;
    /// The notification's alert text.
    Event<QString> notificationReceived;
};
