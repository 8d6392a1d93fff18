#include "core/services/UIWarningController.h"

#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "platform/engine/Reachability.h"

#include <QDebug>

void UIWarningController::start()
{
    invokeRepeating(&UIWarningController::checkForInternet, 1, 3);
    EventManager::instance()->eventPing.addListener(this, &UIWarningController::onEventPing);
}

void UIWarningController::checkForInternet()
{
    const bool isReachable = Reachability::instance()->isReachable();
    enableInternetWarning(!isReachable);
    if (!isReachable) {
        Globals::isLostConnection = true;
        showNoWifiSign(true);
    } else if (Globals::isLostConnection) {
        qInfo() << "[UIWarningController] checkForInternet isLossInternet";
        NetworkAPIManager::connect(Globals::channelId, true);
        showNoWifiSign(false);
    }
}

void UIWarningController::showNoWifiSign(bool isShow)
{
    if (Config::IS_DEBUG)
        setNoWifi(isShow);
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
