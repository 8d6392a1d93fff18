#pragma once

#include "platform/engine/Component.h"

/// The backend's clock, read once and carried forward on this device's own.
class ServerClock : public Component
{
public:
    using Component::Component;

    void read(const Callback<> &onSuccess = {}, const Callback<> &onError = {});
    bool isBeingRead() const { return _pendingReads > 0; }
    bool hasReading() const { return _localTimeInMilliSeconds != 0; }

    /// Milliseconds since 1970 UTC. Without a reading, the device's own clock has to do.
    qint64 now() const;

private:
    qint64 _serverTimeInMilliSeconds = 0;
    qint64 _localTimeInMilliSeconds = 0;
    int _pendingReads = 0;
};
