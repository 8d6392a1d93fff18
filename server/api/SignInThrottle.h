#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>

/// Slows down the guessing of passwords. After a few wrong ones for an address, or from a source, each further try
/// waits longer before it is checked, up to half a minute. A try is never refused for the address alone, so whoever
/// guesses keeps no owner out: the owner only waits.
class SignInThrottle
{
public:
    SignInThrottle();

    /// False when the source has too many tries under way already.
    bool begin(const QString &source);
    /// How long the try that began must wait.
    int waitMs(const QString &address, const QString &source);
    void end(const QString &address, const QString &source, bool isRight);

private:
    int _waitMsAfter(const QString &key);
    void _forgetOld();

    QElapsedTimer _clock;
    /// When each failure came, by "address:" or "source:" and its text.
    QHash<QString, QList<qint64>> _failures;
    QHash<QString, int> _underway;
    qint64 _lastForgotten = 0;
};
