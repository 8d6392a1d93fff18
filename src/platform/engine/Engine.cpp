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
    _nextFrameAt = steady_clock::now();
    _timer.start(0);
}

void Engine::step()
{
    _clock.advance(Clock::frame);
    _runFrame();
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

void Engine::_runFrame()
{
    const Clock::Time now = _clock.now();
    _deltaTime = now - std::exchange(_frameTime, now);
    ++_frameCount;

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
}

void Engine::_runFrameOnTime()
{
    _runFrame();

    // A frame is no whole number of milliseconds, so aim at moments rather than repeat an interval.
    const auto now = steady_clock::now();
    _nextFrameAt = std::max(_nextFrameAt + round<nanoseconds>(Clock::frame), now);
    _timer.start(round<milliseconds>(_nextFrameAt - now));
}
