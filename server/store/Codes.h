#pragma once

#include <QHash>
#include <QString>

class Database;

/// The one-time codes that a hosted backend would send by e-mail or SMS. Here they go to the outbox file, for the host
/// to pass on.
class Codes
{
public:
    struct Purpose
    {
        const char *name;
        /// The app submits a code as soon as it has this many digits.
        int digits;
    };
    static constexpr Purpose VerifyEmail{"verify e-mail address", 4};
    static constexpr Purpose VerifyPhone{"verify phone number", 4};
    static constexpr Purpose SignIn{"sign in", 6};
    static constexpr Purpose ResetPassword{"reset password", 6};

    Codes(Database &db, const QString &outboxPath);

    /// Replaces the earlier code. False when the address has had too many, or the outbox can't be written.
    bool send(Purpose purpose, const QString &address);
    /// True once for the right code, and, when a `request` is given, again for a little while to the same code with the
    /// same request: an app that heard no answer asks again, and its first asking may have been served. A wrong one
    /// uses up a try.
    bool redeem(Purpose purpose, const QString &address, const QString &code, const QString &request = {});

private:
    struct Redeemed
    {
        QString digest;
        qint64 at = 0;
    };

    Database &_db;
    QString _outboxPath;
    /// By purpose and address. Kept in memory only, for as long as a repeat may come.
    QHash<QString, Redeemed> _redeemed;
};
