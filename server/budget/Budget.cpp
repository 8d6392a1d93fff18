/*
 * Charges work to purses that refill with time. A payment first brings the purses up to the
 * present, then works out the longest wait among them, and takes the cost only when there is none.
 * Purses that are full again are dropped now and then to keep the table small.
 */
#include "server/budget/Budget.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 ForgetEveryMs = 10'000;

} // namespace

Budget::Budget(const Rates &rates)
    : _rates(rates)
{
    _clock.start();
}

int Budget::pay(const QString &accountId, const QString &source, double cost)
{
    const qint64 now = _clock.elapsed();
    _forgetFull(now);
    Purse &fromSource = _purse("source:" + source, _rates.source, now);
    Purse *fromAccount = accountId.isEmpty() ? nullptr : &_purse("account:" + accountId, _rates.account, now);

    // A price above the burst could never be paid: it takes the whole purse, and leaves it owing.
    const auto shortOf
        = [cost](const Purse &purse, const Rate &rate) { return std::min(cost, rate.burst) - purse.units; };
    // The slower purse sets the wait. At 300 units a second, a purse holding 10 is 30 short of a
    // cost of 40, which gives 0.1 s, or 100 ms. Rounding up keeps a tiny shortage from reading as
    // 0, which means paid.
    const double missing
        = std::max(shortOf(fromSource, _rates.source) / _rates.source.perSecond,
                   fromAccount ? shortOf(*fromAccount, _rates.account) / _rates.account.perSecond : 0.0);
    if (missing > 0)
        return int(std::ceil(missing * 1000));
    // With a burst of 1,500, a cost of 2,000 leaves the purse at -500, and new payments wait until
    // that is made good.
    fromSource.units -= cost;
    if (fromAccount)
        fromAccount->units -= cost;
    return 0;
}

double Budget::_fill(Purse &purse, const Rate &rate, qint64 nowMs) const
{
    purse.units = std::min(rate.burst, purse.units + double(nowMs - purse.filledAtMs) * rate.perSecond / 1000);
    // Moves with the units, or the same time would be credited twice.
    purse.filledAtMs = nowMs;
    return purse.units;
}

Budget::Purse &Budget::_purse(const QString &key, const Rate &rate, qint64 nowMs)
{
    auto found = _purses.find(key);
    // A new purse starts full, which is why forgetting a full one changes nothing.
    if (found == _purses.end())
        found = _purses.insert(key, {rate.burst, nowMs});
    _fill(*found, rate, nowMs);
    return *found;
}

void Budget::_forgetFull(qint64 nowMs)
{
    // The sweep visits the whole table, so it runs at most once in ten seconds.
    if (nowMs - _forgottenAtMs < ForgetEveryMs)
        return;
    _forgottenAtMs = nowMs;
    _purses.removeIf([&](QHash<QString, Purse>::iterator each) {
        const Rate &rate = each.key().startsWith("account:") ? _rates.account : _rates.source;
        // Refilled before the test, as a purse untouched for a while still shows its old units.
        // One still owing stays.
        return _fill(each.value(), rate, nowMs) >= rate.burst;
    });
}
