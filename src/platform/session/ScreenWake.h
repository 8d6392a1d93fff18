#pragma once

#include "platform/engine/Published.h"

/// Keeps the screen from dimming and locking, since a video chat goes on for long without a tap.
class ScreenWake : public Published<ScreenWake>
{
public:
    virtual ~ScreenWake() = default;

    /// From now until the app ends.
    virtual void keepAwake() = 0;
};
