#pragma once

#include "platform/base/Json.h"
#include "platform/engine/Published.h"

/// The analytics SDK.
class AnalyticsService : public Published<AnalyticsService>
{
public:
    virtual ~AnalyticsService() = default;

    /// Starts the service, with its own logging on.
    virtual void start(const QString &apiKey) = 0;
    virtual void setUserId(const QString &userId) = 0;
    virtual void setUserProperty(const QString &name, const QString &value) = 0;
    virtual void logEvent(const QString &name, const Json &properties) = 0;
    virtual QString deviceId() const = 0;
};

/// The engine's own count of custom events, which receives every event before the SDK does.
class EngineAnalytics : public Published<EngineAnalytics>
{
public:
    virtual ~EngineAnalytics() = default;

    virtual void customEvent(const QString &name, const Json &properties) = 0;
};
