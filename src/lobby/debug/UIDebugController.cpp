/*
 * Shows a smoothed frame time and sends a test event, both only when the deployment is a debug
 * one.
 */
#include "lobby/debug/UIDebugController.h"

#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "core/net/NetworkAPIManager.h"
#include "platform/engine/Engine.h"

void UIDebugController::start()
{
    setIsShown(Config::deployment().IS_DEBUG);
}

void UIDebugController::update()
{
    if (!Config::deployment().IS_DEBUG)
        return;
    const double frame = Engine::instance()->deltaTime();
    // A first frame of zero would leave `_deltaTime` at zero, by which the text below divides.
    if (frame <= 0)
        return;
    // The first frame seeds the average; later, 0.020 after 0.010 gives 0.011.
    _deltaTime = _deltaTime > 0 ? _deltaTime + (frame - _deltaTime) * 0.1 : frame;
    setFrameTimeText(QString("%1 ms (%2 fps)").arg(_deltaTime * 1000, 0, 'f', 1).arg(1 / _deltaTime, 0, 'f', 0));
}

void UIDebugController::onTapTest()
{
    if (Config::deployment().IS_DEBUG)
        NetworkAPIManager::sendEvent(
            "test", {{"state", "test"}, {"userId", Globals::user.userId}, {"channelId", Globals::channelId}});
}
