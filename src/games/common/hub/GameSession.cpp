/*
 * Measures the time from begin() to report() and sends it to analytics under the scene's name,
 * with a prefix for a game played alone.
 */
#include "games/common/hub/GameSession.h"

#include "core/services/AnalyticsManager.h"
#include "core/util/TimeUtil.h"

namespace {
constexpr int longestSession = 599'999;
}

void GameSession::begin(const QString &scene)
{
    _scene = scene;
    _startTime = TimeUtil::Current();
}

void GameSession::report(bool wasAlone)
{
    if (!_startTime)
        return;
    // Emptied as it is read, so a second report() sends nothing.
    const int seconds = TimeUtil::SecondsElapsedInInt(*std::exchange(_startTime, std::nullopt));
    if (wasAlone)
        AnalyticsManager::sendGameSession("singlePlayer_" + _scene, seconds);
    else if (seconds <= longestSession)
        AnalyticsManager::sendGameSession(_scene, seconds);
}
