/*
 * Holds one entry for each player, in the order they entered, and works out totals and leaders
 * from that list when asked. A change to the entries emits totalsChanged(); add() also emits
 * scored() with the amount.
 */
#include "games/common/flow/Scoreboard.h"

#include <algorithm>

QVariantMap Scoreboard::totals() const
{
    QVariantMap totals;
    for (const Entry &entry : _entries)
        totals.insert(entry.uid, entry.points);
    return totals;
}

int Scoreboard::of(const QString &uid) const
{
    const auto entry = std::ranges::find(_entries, uid, &Entry::uid);
    return entry == _entries.end() ? 0 : entry->points;
}

QStringList Scoreboard::leaders() const
{
    // Starting at 0 keeps a negative score from being the highest: with 3, 5 and 5 both fives
    // lead, with 0 and -2 nobody does.
    int highest = 0;
    for (const Entry &entry : _entries)
        highest = std::max(highest, entry.points);

    // Points of 0 win nothing, though all have them.
    QStringList leaders;
    for (const Entry &entry : _entries) {
        if (highest > 0 && entry.points >= highest)
            leaders.append(entry.uid);
    }
    return leaders;
}

void Scoreboard::enter(const QString &uid)
{
    // An existing entry is zeroed in place, so its position among the leaders stays.
    if (const auto entry = std::ranges::find(_entries, uid, &Entry::uid); entry != _entries.end())
        entry->points = 0;
    else
        _entries.append({uid});
    Q_EMIT totalsChanged();
}

void Scoreboard::remove(const QString &uid)
{
    _entries.removeIf([&](const Entry &entry) { return entry.uid == uid; });
    Q_EMIT totalsChanged();
}

void Scoreboard::add(const QString &uid, int amount)
{
    const auto entry = std::ranges::find(_entries, uid, &Entry::uid);
    if (entry == _entries.end())
        return;
    entry->points += amount;
    Q_EMIT totalsChanged();
    Q_EMIT scored(uid, amount);
}
