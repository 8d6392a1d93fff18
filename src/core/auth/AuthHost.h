#pragma once

#include "platform/engine/Published.h"

/// What signing in and out needs of the sign-in screens.
class AuthHost : public Published<AuthHost>
{
public:
    virtual ~AuthHost() = default;

    /// Shows or hides the connecting overlay after `delay` seconds.
    virtual void showConnectLoadingScreen(bool isShow, double delay) = 0;
    /// Closes the socket once the sign-out's last messages have left.
    virtual void disconnect() = 0;
    /// The backend has ended the session: whatever is signed in is left, and the sign-in page says why.
    virtual void endSession() = 0;
};

/// `AuthHost::showConnectLoadingScreen`, where there are screens to show it.
inline void showConnectOverlay(bool isShow, double delay = 0)
{
    if (auto *host = AuthHost::instance())
        host->showConnectLoadingScreen(isShow, delay);
}
