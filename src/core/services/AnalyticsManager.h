#pragma once

#include "platform/base/Json.h"

/// Reports usage. Silent unless analytics is on and debug mode is off.
namespace AnalyticsManager {

/// Starts the service, whatever the switches say.
void start();

void sendEvent(const QString &eventName, const Json &eventData = Json::object());
void tapButton(const QString &buttonName, const QString &buttonState = {});
/// Times are whole seconds.
void sendAppSession(int sessionTime);
void sendGameSession(const QString &game, int sessionTime);
void setUserProperty(const QString &propertyName, const QString &propertyValue);

} // namespace AnalyticsManager
