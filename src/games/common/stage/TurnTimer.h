#pragma once

#include "platform/engine/Component.h"

/// Counts the whole seconds of a turn down. Once stopped it neither ticks nor runs out.
class TurnTimer : public Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A game has it.")
    ZIB_PROPERTY(int, time, setTime)

public:
    using Component::Component;

    /// Does nothing while it is running.
    void startTimerCountdown(int totalTime)
    {
        if (isRunning())
            return;
        setTime(totalTime);
        invokeRepeating(&TurnTimer::_tick, 1, 1);
    }

    void stop() { cancelInvoke(); }
    bool isRunning() const { return isInvoking(&TurnTimer::_tick); }

Q_SIGNALS:
    void timedOut();

private:
    void _tick()
    {
        setTime(std::max(0, time() - 1));
        if (time() == 0) {
            stop();
            Q_EMIT timedOut();
        }
    }
};
