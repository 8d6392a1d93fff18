/*
 * Passes usage events on to two receivers, the engine's analytics and the platform's analytics
 * service. The tap and session helpers build a payload and hand it to `sendEvent`, which, like
 * `setUserProperty`, drops the call unless `isReporting` allows it.
 */
#include "core/services/AnalyticsManager.h"

#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "platform/providers/AnalyticsService.h"

#include <QDebug>

namespace {

bool isReporting()
{
    return Config::deployment().IS_ANALYTICS && !Config::deployment().IS_DEBUG;
}

} // namespace

namespace AnalyticsManager {

void start()
{
    AnalyticsService::instance()->start(Config::deployment().API_ANALYTICS);
    qInfo() << "[AnalyticsManager] analytics started";
}

void sendEvent(const QString &eventName, const Json &eventData)
{
    if (!isReporting())
        return;
    EngineAnalytics::instance()->customEvent(eventName, eventData);
    AnalyticsService::instance()->logEvent(eventName, eventData);
    qInfo().noquote() << "AnalyticsManager sendEvent:" << eventName << toText(eventData);
}

void tapButton(const QString &buttonName, const QString &buttonState)
{
    Json eventData = {{"userId", Globals::user.userId}};
    // An empty state leaves the key out: `tapButton("play")` sends `tap_play` with the user id
    // alone.
    if (!buttonState.isEmpty())
        eventData["state"] = buttonState;
    sendEvent("tap_" + buttonName, eventData);
}

void sendAppSession(int sessionTime)
{
    sendEvent("appSession", {{"sessionTime", sessionTime}});
}

void sendGameSession(const QString &game, int sessionTime)
{
    sendEvent("gameSession", {{"game", game}, {"sessionTime", sessionTime}});
}

void setUserProperty(const QString &propertyName, const QString &propertyValue)
{
    // Properties go to the service only; the engine's analytics gets events but not these.
    if (isReporting())
        AnalyticsService::instance()->setUserProperty(propertyName, propertyValue);
}

} // namespace AnalyticsManager
