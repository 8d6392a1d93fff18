#pragma once

#include "platform/session/ScreenWake.h"

/// Asks the desktop's screen saver, which lifts the request by itself when the app leaves the session bus.
class DesktopScreenWake : public ScreenWake
{
public:
    void keepAwake() override;

private:
    bool _hasAsked = false;
};
