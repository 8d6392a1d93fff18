#pragma once

#include "platform/engine/Published.h"

#include <QElapsedTimer>

#include <chrono>

/// The one clock. Waits, delayed calls, time-outs, dates and QML animations all read it.
class Clock : public Published<Clock>
{
public:
    /// So fine that both a frame and a millisecond are whole numbers of it.
    using Time = std::chrono::duration<qint64, std::ratio<1, 30'000>>;
    static constexpr int framesPerSecond = 30;
    static constexpr Time frame = Time(std::chrono::seconds(1)) / framesPerSecond;

    static Time fromSeconds(double seconds);
    static double toSeconds(Time time);

    /// A new clock stands still.
    Clock();

    /// The time since the clock was made.
    Time now() const;
    double seconds() const { return toSeconds(now()); }
    qint64 milliseconds() const;

    /// The device's date, in milliseconds since 1970 UTC.
    qint64 epochMs() const;
    void setEpochMs(qint64 epochMs);

    /// 1 is real time. At 0 the clock moves only by advance().
    void setTimeScale(double scale);
    void advance(Time time) { _base += time; }

private:
    QElapsedTimer _sinceBase;
    Time _base{};
    double _scale = 0;
    qint64 _epochAtZeroMs;
};
