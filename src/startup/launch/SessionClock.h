#pragma once

#include "platform/engine/Component.h"

/// Reports how long each stay in the foreground lasted.
class SessionClock : public Component
{
public:
    using Component::Component;

protected:
    void start() override;

private:
    void _report() const;

    qint64 _startTime = 0;
};
