#include "platform/engine/AnimationDriver.h"

#include "platform/engine/Clock.h"

AnimationDriver::AnimationDriver(const Clock &clock)
    : _clock(clock)
{
    install();
    // While only pauses and timers run, Qt stops the driver and waits on the real clock. This never lets it.
    _keepAwake.setLoopCount(-1);
    _keepAwake.start();
}

AnimationDriver::~AnimationDriver()
{
    _keepAwake.stop();
    uninstall();
}

qint64 AnimationDriver::elapsed() const
{
    return _clock.milliseconds() - _startMs;
}

void AnimationDriver::start()
{
    _startMs = _clock.milliseconds();
    QAnimationDriver::start();
}
