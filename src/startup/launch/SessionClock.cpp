/*
 * Measures the time between coming to the foreground and leaving it, and reports it on pause and
 * on quit.
 */
#include "startup/launch/SessionClock.h"

#include "core/services/AnalyticsManager.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/Application.h"

/// Anything longer means that the device's date was changed.
constexpr int longestSession = 599'999;

void SessionClock::start()
{
    _startTime = TimeUtil::Current();
    Application::instance()->onQuit.addListener(this, &SessionClock::_report);
    Application::instance()->onPause.addListener(this, [this](bool isPaused) {
        if (isPaused)
            _report();
        else
            _startTime = TimeUtil::Current();
    });
}

void SessionClock::_report() const
{
    const int sessionTime = TimeUtil::SecondsElapsedInInt(_startTime);
    qInfo() << "[QuilloAuth] sessionTime:" << sessionTime;
    // 599'999 is still sent; 600'000 is only logged.
    if (sessionTime <= longestSession)
        AnalyticsManager::sendAppSession(sessionTime);
}
