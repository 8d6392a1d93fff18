#pragma once

#include <QRandomGenerator>

#include <algorithm>

/// Waits between tries that double after each failure, up to a cap, so that a backend in trouble is not hammered.
/// Each wait is spread a little, so that the apps that lost the backend together do not all ask at the same instant.
class Backoff
{
public:
    /// How far a wait may stray from its nominal length, as a share of it.
    static constexpr double spread = 0.15;

    constexpr Backoff(double first, double cap)
        : _first(first)
        , _cap(cap)
        , _next(first)
    {
    }

    /// The wait before the next try, in seconds. Each call makes the following one longer.
    double next()
    {
        const double wait = _next;
        _next = std::min(_next * 2, _cap);
        return wait * (1 - spread + 2 * spread * QRandomGenerator::global()->generateDouble());
    }
    void reset() { _next = _first; }

private:
    double _first;
    double _cap;
    double _next;
};
