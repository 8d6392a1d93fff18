#pragma once

#include "platform/engine/AnimationDriver.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Scheduler.h"

#include <QPointer>
#include <QTimer>

/// The frame loop. Each frame starts new components, updates all, runs what is scheduled, and moves the animations.
class Engine : public QObject, public Published<Engine>
{
    Q_OBJECT

public:
    Engine();

    /// Runs 30 frames to the real second from now on, with the clock at the given pace.
    void run(double timeScale = 1);
    /// Instead of run(): moves the clock on by one frame and runs that frame.
    void step();

    /// Starts the components that were made since the last call.
    void startComponents();

    /// The seconds from the previous frame to this one.
    double deltaTime() const { return Clock::toSeconds(_deltaTime); }
    qint64 frameCount() const { return _frameCount; }

Q_SIGNALS:
    void frameStarted();
    void frameEnded();

private:
    friend class Component;

    void _runFrame(Clock::Time now);
    void _runFrameOnTime();

    Clock _clock;
    Scheduler _scheduler;
    AnimationDriver _animations{_clock};
    QList<QPointer<Component>> _components;

    QTimer _timer;
    double _timeScale = 0;
    bool _isOnBeat = false;
    std::chrono::steady_clock::time_point _nextFrameAt;
    Clock::Time _frameTime{};
    Clock::Time _deltaTime{};
    qint64 _frameCount = 0;
};
