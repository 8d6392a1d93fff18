#pragma once

#include "core/net/Backoff.h"
#include "platform/engine/Component.h"

/// The watchdog: warns while there is no network or the backend can't serve, reconnects the socket after a loss, and
/// keeps it alive with pings.
class UIWarningController : public Component, public Published<UIWarningController>
{
    Q_OBJECT
    QML_ELEMENT
    /// Whether the warning shows, and what it says.
    ZIB_PROPERTY(bool, internetWarning, _setInternetWarning, false)
    ZIB_PROPERTY(QString, warningText, _setWarningText)
    /// The backend answers, but badly: no lost connection is to blame.
    ZIB_PROPERTY(bool, isBackendTroubled, _setIsBackendTroubled, false)
    ZIB_PROPERTY(bool, noWifi, setNoWifi, false)

public:
    /// How the backend answered the latest request or socket.
    enum class Backend { Serving, Silent, Troubled };

    using Component::Component;

    void checkForInternet();
    /// The sign is for developers: this does nothing outside debug mode.
    void showNoWifiSign(bool isShow);
    /// Keeps the warning up whatever the replies say, for a caller that waits for the backend to serve it.
    void enableInternetWarning(bool isEnable);
    /// Every reply and every socket tells this. Coming back to `Serving` raises `eventBackendBack`.
    void reportBackend(Backend backend);
    /// The same, for the watchdog of the scene when there is one.
    static void tell(Backend backend)
    {
        if (UIWarningController *watchdog = instance())
            watchdog->reportBackend(backend);
    }
    Backend backend() const { return _backend; }

    void onEventPing(bool isEventPing);
    void startPinging();
    void stopPinging();
    void pinging();

protected:
    void start() override;

private:
    void _showWarning();
    void _probe();
    void _onProbeFailed(const QString &error);

    bool _isNetworkReachable = true;
    bool _isHeld = false;
    Backend _backend = Backend::Serving;
    Backoff _probes{3, 20};
    qint64 _probedAt = 0;
};
