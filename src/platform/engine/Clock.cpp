#include "platform/engine/Clock.h"

#include <QDateTime>

using Seconds = std::chrono::duration<double>;

Clock::Time Clock::fromSeconds(double seconds)
{
    return std::chrono::round<Time>(Seconds(seconds));
}

double Clock::toSeconds(Time time)
{
    return Seconds(time).count();
}

Clock::Clock()
    : _epochAtZeroMs(QDateTime::currentMSecsSinceEpoch())
{
    _sinceBase.start();
}

Clock::Time Clock::now() const
{
    return _base + fromSeconds(double(_sinceBase.nsecsElapsed()) * 1e-9 * _scale);
}

qint64 Clock::milliseconds() const
{
    return std::chrono::round<std::chrono::milliseconds>(now()).count();
}

qint64 Clock::epochMs() const
{
    return _epochAtZeroMs + milliseconds();
}

void Clock::setEpochMs(qint64 epochMs)
{
    _epochAtZeroMs = epochMs - milliseconds();
}

void Clock::setTimeScale(double scale)
{
    _base = now();
    _sinceBase.start();
    _scale = scale;
}
