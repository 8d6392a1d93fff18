#pragma once

#include "platform/engine/Component.h"

/// The watchdog: warns while there is no network, reconnects the socket after a loss, and keeps it alive with pings.
class UIWarningController : public Component, public Published<UIWarningController>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(bool, internetWarning, enableInternetWarning, false)
    ZIB_PROPERTY(bool, noWifi, setNoWifi, false)

public:
    using Component::Component;

    void checkForInternet();
    /// The sign is for developers: this does nothing outside debug mode.
    void showNoWifiSign(bool isShow);

    void onEventPing(bool isEventPing);
    void startPinging();
    void stopPinging();
    void pinging();

protected:
    void start() override;
};
