#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <limits>

/// Slows down the guessing of passwords. After a few wrong ones for an address, or from a source, each further try
/// waits longer before it is checked, up to half a minute. A try is never refused for the address alone, so whoever
/// guesses keeps no owner out: the owner only waits, and not at all from a source that has signed in to the address
/// before.
/// Sign-ups are slowed by the same rule, every one counting as a wrong try: each makes a password hash, which takes
/// a worker and 64 MB for a while.
class SignInThrottle
{
public:
    struct Limits
    {
        int freeTries = 5;
        int underwayPerSource = 4;
        /// From all sources together.
        int underway = std::numeric_limits<int>::max();
    };

    explicit SignInThrottle(const Limits &limits);

    /// False when the source, or all together, have too many tries under way already.
    bool begin(const QString &source);
    /// How long the try that began must wait.
    int waitMs(const QString &address, const QString &source);
    void end(const QString &address, const QString &source, bool isRight);

private:
    int _waitMsAfter(const QString &key);
    void _forgetOld();

    const Limits _limits;
    QElapsedTimer _clock;
    /// When each failure came, by "address:" or "source:" and its text.
    QHash<QString, QList<qint64>> _failures;
    QHash<QString, int> _underway;
    /// "address source" of every right try.
    QSet<QString> _knownSources;
    int _underwayInAll = 0;
    qint64 _lastForgotten = 0;
};
