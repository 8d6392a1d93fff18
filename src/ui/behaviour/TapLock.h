#pragma once

#include "platform/engine/Clock.h"

/// Lets the first tap or message through and drops those that follow too soon.
///
///     if (!_skipLock.tryLock(6))
///         return;
class TapLock
{
public:
    /// Locks for so many seconds, unless it is locked already.
    [[nodiscard]] bool tryLock(double seconds)
    {
        if (isLocked())
            return false;
        lock(seconds);
        return true;
    }

    void lock(double seconds) { _until = Clock::instance()->now() + Clock::fromSeconds(seconds); }
    void unlock() { _until = {}; }
    bool isLocked() const { return Clock::instance()->now() < _until; }

private:
    Clock::Time _until{};
};
