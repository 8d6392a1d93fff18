#include "platform/engine/Clock.h"

#include <QDateTime>

using Seconds = std::chrono::duration<double>;

namespace {

/// How far the device's date has jumped since the first call: a timer stands still while the machine sleeps.
/// In whole seconds, so that the two clocks' jitter does not show.
qint64 dateJumpMs()
{
    using namespace std::chrono;
    const auto lead = system_clock::now().time_since_epoch() - steady_clock::now().time_since_epoch();
    static const auto firstLead = lead;
    return duration_cast<seconds>(lead - firstLead).count() * 1000;
}

} // namespace

Clock::Time Clock::fromSeconds(double seconds)
{
    return std::chrono::round<Time>(Seconds(seconds));
}

double Clock::toSeconds(Time time)
{
    return Seconds(time).count();
}

Clock::Clock()
    : _epochAtZeroMs(QDateTime::currentMSecsSinceEpoch() - dateJumpMs())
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
    return _epochAtZeroMs + milliseconds() + dateJumpMs();
}

void Clock::setEpochMs(qint64 epochMs)
{
    _epochAtZeroMs = epochMs - milliseconds() - dateJumpMs();
}

void Clock::setTimeScale(double scale)
{
    _base = now();
    _sinceBase.start();
    _scale = scale;
}
