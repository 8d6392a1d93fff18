#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>

/// What each account and each source may spend of what every player shares: the server's one thread, above all. Each
/// has a purse that fills at a steady rate up to a burst, and every request and frame is paid from it at the price
/// that `Costs` gives. An account that opens more sockets or sign-ins, or a source that brings more accounts, gets no
/// more: they all pay from the same purse.
class Budget
{
public:
    struct Rate
    {
        double perSecond;
        double burst;
    };
    struct Rates
    {
        Rate account;
        Rate source;
    };

    explicit Budget(const Rates &rates);

    /// Pays `cost` from the source's purse, and from the account's unless it is empty. Gives 0 when paid; otherwise
    /// nothing is taken, and it gives the milliseconds until both purses hold enough.
    int pay(const QString &accountId, const QString &source, double cost);

private:
    struct Purse
    {
        double units = 0;
        qint64 filledAtMs = 0;
    };

    /// What the purse holds now.
    double _fill(Purse &purse, const Rate &rate, qint64 nowMs) const;
    Purse &_purse(const QString &key, const Rate &rate, qint64 nowMs);
    void _forgetFull(qint64 nowMs);

    const Rates _rates;
    QElapsedTimer _clock;
    /// By "account:" or "source:" and its text. A purse that has filled up is the same as none, so it is forgotten.
    QHash<QString, Purse> _purses;
    qint64 _forgottenAtMs = 0;
};
