/*
 * Keeps the times of recent failures by address and by source, and turns their number into a wait.
 * Callers ask waitMs(), let that time pass, take a slot with begin() and give it back with end(),
 * which also records the outcome.
 */
#include "server/api/SignInThrottle.h"

namespace {

constexpr int MaxWaitMs = 30'000;
constexpr qint64 MemoryMs = 15 * 60 * 1000;
constexpr qint64 ForgetEveryMs = 10 * 1000;
// Beyond this many addresses and sources, new ones are not counted: memory stays bounded.
constexpr qsizetype MaxKeys = 100'000;

QString addressKey(const QString &address)
{
    return "address:" + address;
}

QString sourceKey(const QString &source)
{
    return "source:" + source;
}

} // namespace

SignInThrottle::SignInThrottle(const Limits &limits)
    : _limits(limits)
{
    _clock.start();
}

bool SignInThrottle::begin(const QString &source)
{
    if (_underwayInAll >= _limits.underway || _underway.value(source) >= _limits.underwayPerSource)
        return false;
    ++_underway[source];
    ++_underwayInAll;
    return true;
}

int SignInThrottle::waitMs(const QString &address, const QString &source)
{
    _forgetOld();
    // Whoever guesses the password slows down others' tries, but not the owner's on a device that they used before.
    const bool isKnown = _knownSources.contains(address + ' ' + source);
    return qMax(isKnown ? 0 : _waitMsAfter(addressKey(address)), _waitMsAfter(sourceKey(source)));
}

// Call exactly once for each begin() that returned true. A right try clears the address's failures
// but not the source's, so signing in to one account doesn't excuse guesses at others.
void SignInThrottle::end(const QString &address, const QString &source, bool isRight)
{
    --_underwayInAll;
    if (--_underway[source] <= 0)
        _underway.remove(source);
    if (isRight) {
        _failures.remove(addressKey(address));
        if (_knownSources.size() < MaxKeys)
            _knownSources.insert(address + ' ' + source);
        return;
    }
    for (const QString &key : {addressKey(address), sourceKey(source)}) {
        if (_failures.contains(key) || _failures.size() < MaxKeys)
            _failures[key].append(_clock.elapsed());
    }
}

// With 5 free tries, 4 failures cost nothing, 5 give 1000 ms, 6 give 2000 ms, and 10 would give
// 32000 ms but stop at 30000. The test for 15 keeps the shift from overflowing.
int SignInThrottle::_waitMsAfter(const QString &key)
{
    const qsizetype beyondFree = _failures.value(key).size() - _limits.freeTries;
    if (beyondFree < 0)
        return 0;
    return beyondFree >= 15 ? MaxWaitMs : qMin(MaxWaitMs, 1000 << beyondFree);
}

void SignInThrottle::_forgetOld()
{
    // Sweeping every list on each call would be slow, so failures may outlive MemoryMs a little.
    if (_clock.elapsed() - _lastForgotten < ForgetEveryMs)
        return;
    _lastForgotten = _clock.elapsed();
    const qint64 oldest = _clock.elapsed() - MemoryMs;
    for (auto each = _failures.begin(); each != _failures.end();) {
        each->removeIf([oldest](qint64 time) { return time < oldest; });
        each = each->isEmpty() ? _failures.erase(each) : std::next(each);
    }
}
