#include "core/services/UIWarningController.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/events/EventManager.h"
#include "core/net/ChannelHost.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/ReplyError.h"
#include "core/net/SocketConnection.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/Reachability.h"

#include <QDebug>

namespace {
/// Longer than a backend that is down takes to turn a request away.
constexpr qint64 hungProbeMilliseconds = 3000;
} // namespace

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
        NetworkAPIManager::connect(currentChannelId(), true);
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
    } else if ((!AuthenticationManager::isUserSession() || backend == Backend::Troubled)
               && !isInvoking(&UIWarningController::_probe)) {
        // Signed in, the socket's retries find out when a silent backend is back; on the sign-in pages, and for a
        // backend that answers badly while its socket stays up, this does.
        invoke(&UIWarningController::_probe, _probes.next());
    }
}

void UIWarningController::_probe()
{
    _probedAt = TimeUtil::Current();
    NetworkAPIManager::getTime({}, {this, &UIWarningController::_onProbeFailed});
}

void UIWarningController::_onProbeFailed(const QString &error)
{
    // A probe that hung was waiting at the backend all along: the next one goes at once, so that one always waits there
    // when a frozen backend comes back. One that was turned away at once keeps its wait, not to hammer a backend
    // that is down.
    if (error == ReplyError::noAnswer && TimeUtil::MilliSecondsElapsed(_probedAt) >= hungProbeMilliseconds
        && _backend != Backend::Serving) {
        cancelInvoke(&UIWarningController::_probe);
        _probe();
    }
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
                                 {{"userId", AuthenticationManager::user().userId},
                                  {"channelId", currentChannelId()},
                                  {"interval", int(Config::INTERVAL_PING)}});
}
