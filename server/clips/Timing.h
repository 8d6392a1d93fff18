#pragma once

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>

inline constexpr double tau = 2 * std::numbers::pi;

/// A moment of a clip, in seconds, with the questions that an animation asks of it.
struct Time
{
    double now;

    operator double() const { return now; }

    bool in(double from, double to) const { return now >= from && now < to; }
    /// 0 until `from`, rising evenly to 1 at `to`.
    double ramp(double from, double to) const { return std::clamp((now - from) / (to - from), 0.0, 1.0); }
    /// Starts and ends gently.
    double ease(double from, double to) const { return (1 - std::cos(ramp(from, to) * tau / 2)) / 2; }
    /// Gathers speed, as things that drop do.
    double fall(double from, double to) const { return std::pow(ramp(from, to), 2); }
    /// Up to 1 and back to 0.
    double hop(double from, double to) const { return std::sin(ramp(from, to) * tau / 2); }
    /// Swings between -1 and 1.
    double wave(double hertz) const { return std::sin(now * hertz * tau); }
    /// A jelly's shudder after a knock.
    double wobble(double from) const
    {
        return now < from ? 0 : std::exp(4 * (from - now)) * std::cos((now - from) * 26);
    }
};

inline QPointF between(QPointF from, QPointF to, double share)
{
    return from + (to - from) * share;
}
