#pragma once

#include <algorithm>

/// Waits between tries that double after each failure, up to a cap, so that a backend in trouble is not hammered.
class Backoff
{
public:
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
        return wait;
    }
    void reset() { _next = _first; }

private:
    double _first;
    double _cap;
    double _next;
};
