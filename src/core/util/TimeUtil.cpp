/*
 * Reads the engine's clock and measures how far apart two times are. The millisecond and
 * whole-second variants all build on the two-argument `MilliSecondsElapsed`.
 */
#include "core/util/TimeUtil.h"

#include "platform/engine/Clock.h"

#include <utility>

namespace TimeUtil {

qint64 Current()
{
    return Clock::instance()->epochMs();
}

qint64 MilliSecondsElapsed(qint64 t1)
{
    return MilliSecondsElapsed(Current(), t1);
}

qint64 MilliSecondsElapsed(qint64 t1, qint64 t2)
{
    // Unsigned, because a time from a peer can be far enough off to overflow.
    const quint64 distance = quint64(std::max(t1, t2)) - quint64(std::min(t1, t2));
    // A distance too large for the signed result is capped at the maximum instead of turning
    // negative.
    return std::in_range<qint64>(distance) ? qint64(distance) : std::numeric_limits<qint64>::max();
}

qint64 SecondsElapsed(qint64 t1)
{
    // Integer division drops the remainder: 1999 ms gives 1.
    return MilliSecondsElapsed(t1) / 1000;
}

int SecondsElapsedInInt(qint64 t1)
{
    const qint64 elapsed = SecondsElapsed(t1);
    return std::in_range<int>(elapsed) ? int(elapsed) : 0;
}

float CurrentTimeFloat()
{
    return float(Clock::instance()->seconds());
}

float SecondsElapsedFloat(float t1)
{
    return CurrentTimeFloat() - t1;
}

} // namespace TimeUtil
