#include "core/services/UIWarningController.h"

#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/SocketConnection.h"
#include "platform/engine/Reachability.h"

#include <QDebug>

void UIWarningController::start()
{
    _showWarning();
    invokeRepeating(&UIWarningController::checkForInternet, 1, 3);
    EventManager::instance()->eventPing.addListener(this, &UIWarningController::onEventPing);
}

void UIWarningController::checkForInternet()
{
    _isNetworkReachable = Reachability::instance()->isReachable();
    _showWarning();
    SocketConnection *socket = SocketConnection::instance();
    if (!_isNetworkReachable) {
        if (socket)
            socket->setLost();
        showNoWifiSign(true);
    } else if (socket && socket->isLost()) {
        qInfo() << "[UIWarningController] checkForInternet isLossInternet";
        NetworkAPIManager::connect(Globals::channelId, true);
        showNoWifiSign(false);
    }
}

void UIWarningController::showNoWifiSign(bool isShow)
{
    if (Config::deployment().IS_DEBUG)
        setNoWifi(isShow);
}

void UIWarningController::enableInternetWarning(bool isEnable)
{
    _isHeld = isEnable;
    _showWarning();
}

void UIWarningController::reportBackend(Backend backend)
{
    const Backend earlier = std::exchange(_backend, backend);
    _showWarning();
    if (backend == Backend::Serving) {
        cancelInvoke(&UIWarningController::_probe);
        _probes.reset();
        if (earlier != Backend::Serving)
            EventManager::instance()->eventBackendBack.raise();
    } else if (!Globals::isUserSession() && !isInvoking(&UIWarningController::_probe)) {
        // Signed in, the socket's retries find out when the backend is back; on the sign-in pages, this does.
        invoke(&UIWarningController::_probe, _probes.next());
    }
}

void UIWarningController::_probe()
{
    NetworkAPIManager::getTime({}, {});
}

void UIWarningController::_showWarning()
{
    // No reply at all is told as a lost connection; a backend that answers, but badly, as its own trouble.
    const bool isSilent = !_isNetworkReachable || _backend == Backend::Silent;
    const bool isShown = isSilent || _backend == Backend::Troubled || _isHeld;
    _setInternetWarning(isShown);
    // A warning that goes says what it said while it fades: "trouble" would flash as the backend came back.
    if (!isShown)
        return;
    _setIsBackendTroubled(!isSilent);
    _setWarningText(isSilent ? tr("No internet connection") : tr("Zib is having trouble. Trying again…"));
}

void UIWarningController::onEventPing(bool isEventPing)
{
    if (isEventPing)
        startPinging();
    else
        stopPinging();
}

void UIWarningController::startPinging()
{
    stopPinging();
    invokeRepeating(&UIWarningController::pinging, 1, Config::INTERVAL_PING);
}

void UIWarningController::stopPinging()
{
    cancelInvoke(&UIWarningController::pinging);
}

void UIWarningController::pinging()
{
    NetworkAPIManager::sendEvent("ping",
                                 {{"userId", Globals::user.userId},
                                  {"channelId", Globals::channelId},
                                  {"interval", int(Config::INTERVAL_PING)}});
}
