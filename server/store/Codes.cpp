/*
 * Issues one-time codes and checks them. send() writes a code to the outbox and stores its digest,
 * time and tries in the database; redeem() checks a code against that row and deletes it on
 * success. The table limits wrong guesses and new codes, while _redeemed lets a request that was
 * already served be repeated for a short time.
 */
#include "server/store/Codes.h"

#include "server/common/Secrets.h"
#include "server/store/Database.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>

namespace {

constexpr int Tries = 5;
constexpr qint64 LifeSeconds = 15 * 60;
// Without this limit, asking for new codes would give a guesser new tries without end.
constexpr int CodesPerHour = 5;
// Longer than an app waits for an answer and then waits to ask again.
constexpr qint64 RepeatSeconds = 120;

QString keyOf(Codes::Purpose purpose, const QString &address)
{
    return QString(purpose.name) + '\n' + address;
}

} // namespace

Codes::Codes(Database &db, const QString &outboxPath)
    : _db(db)
    , _outboxPath(outboxPath)
{
}

bool Codes::send(Purpose purpose, const QString &address)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Rows outlive their 15 minutes, as the count below needs the codes sent within the past hour.
    _db.run("DELETE FROM codes WHERE sentAt < ?", {now.toSecsSinceEpoch() - 3600});
    if (_db.texts("SELECT id FROM codes WHERE purpose = ? AND address = ?", {purpose.name, address}).size()
        >= CodesPerHour)
        return false;

    const QString code = Secrets::digits(purpose.digits);
    const QByteArray line = QStringList{now.toString(Qt::ISODate), address, purpose.name, code}.join('\t').toUtf8();
    // The outbox comes first: when it fails, the earlier code still works and the failed one
    // doesn't count. flush() brings out write errors that buffering would hide.
    QFile outbox(_outboxPath);
    if (!outbox.open(QIODevice::Append) || outbox.write(line + '\n') < 0 || !outbox.flush()) {
        qWarning().noquote() << "[Codes] can't write the outbox:" << outbox.errorString();
        return false;
    }

    _redeemed.remove(keyOf(purpose, address));
    // Spent rather than deleted, so that a replaced code still counts towards CodesPerHour.
    _db.run("UPDATE codes SET triesLeft = 0 WHERE purpose = ? AND address = ?", {purpose.name, address});
    _db.run("INSERT INTO codes (purpose, address, digest, sentAt, triesLeft) VALUES (?, ?, ?, ?, ?)",
            {purpose.name, address, Secrets::digest(code), now.toSecsSinceEpoch(), Tries});
    return true;
}

bool Codes::redeem(Purpose purpose, const QString &address, const QString &code, const QString &request)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    _redeemed.removeIf([now](const auto &redeemed) { return redeemed.value().at < now - RepeatSeconds; });
    const QString key = keyOf(purpose, address);
    const QString digest = Secrets::digest(code.trimmed() + '\n' + request);
    if (const auto redeemed = _redeemed.constFind(key); redeemed != _redeemed.cend() && redeemed->digest == digest)
        return true;

    // send() spends the older codes, so one row fits at most. A code sent at second 1000 works up
    // to 1899: at 1900 the bound is 1000, and 1000 > 1000 fails.
    const auto live = _db.rows("SELECT * FROM codes WHERE purpose = ? AND address = ? AND triesLeft > 0 AND sentAt > ?",
                               {purpose.name, address, now - LifeSeconds});
    if (live.isEmpty())
        return false;

    const Database::Row &sent = live.first();
    if (sent.text("digest") != Secrets::digest(code.trimmed())) {
        // The fifth wrong code brings this to 0, and the query above no longer finds the row.
        _db.run("UPDATE codes SET triesLeft = triesLeft - 1 WHERE id = ?", {sent.number("id")});
        return false;
    }
    _db.run("DELETE FROM codes WHERE purpose = ? AND address = ?", {purpose.name, address});
    // Without a request, a repeat can't be told from a second use of the code.
    if (!request.isEmpty())
        _redeemed.insert(key, {digest, now});
    return true;
}
