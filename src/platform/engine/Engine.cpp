#include "platform/engine/Engine.h"

#include "platform/engine/Component.h"

using namespace std::chrono;

Engine::Engine()
{
    _timer.setSingleShot(true);
    _timer.setTimerType(Qt::PreciseTimer);
    connect(&_timer, &QTimer::timeout, this, &Engine::_runFrameOnTime);
}

void Engine::run(double timeScale)
{
    _clock.setTimeScale(timeScale);
    _timeScale = timeScale;
    _isOnBeat = false;
    _nextFrameAt = steady_clock::now();
    _timer.start(0);
}

void Engine::step()
{
    _clock.advance(Clock::frame);
    _runFrame(_clock.now());
}

void Engine::startComponents()
{
    // By index: a component may make others while it starts.
    for (qsizetype i = 0; i < _components.size(); ++i) {
        Component *component = _components.at(i);
        if (component && component->_phase == Component::Phase::Loaded) {
            component->_phase = Component::Phase::Started;
            component->start();
        }
    }
}

void Engine::_runFrame(Clock::Time now)
{
    _deltaTime = now - std::exchange(_frameTime, now);
    ++_frameCount;
    // A frame may run inside another's work, as when the driver waits.
    const auto outer = _scheduler.frameTime();
    _scheduler.setFrameTime(now);

    Q_EMIT frameStarted();
    _components.removeIf([](const QPointer<Component> &component) { return component.isNull(); });
    startComponents();
    for (const auto components = _components; Component * component : components) {
        if (component && component->_phase == Component::Phase::Started)
            component->update();
    }
    _scheduler.runDue(now);
    _animations.advance();
    Q_EMIT frameEnded();
    _scheduler.setFrameTime(outer);
}

void Engine::_runFrameOnTime()
{
    // The timer wakes up to a millisecond off. A frame on the beat counts as begun when it was due, so that a wait of
    // whole frames ends on the frame that it aims at. After a stall, or when the clock was set, the beat starts anew.
    const Clock::Time clockNow = _clock.now();
    const Clock::Time onBeat = _frameTime + Clock::fromSeconds(Clock::toSeconds(Clock::frame) * _timeScale);
    _runFrame(_isOnBeat && abs(clockNow - onBeat) < Clock::frame ? onBeat : std::max(clockNow, _frameTime));

    // A frame is no whole number of milliseconds, so aim at moments rather than repeat an interval.
    const auto now = steady_clock::now();
    _isOnBeat = _nextFrameAt + round<nanoseconds>(Clock::frame) >= now;
    _nextFrameAt = std::max(_nextFrameAt + round<nanoseconds>(Clock::frame), now);
    _timer.start(round<milliseconds>(_nextFrameAt - now));
}
