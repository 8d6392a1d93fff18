/*
 * Makes random tokens and codes, digests and password hashes as text, and checks secrets against
 * each other. Randomness, Argon2id and the comparison come from libsodium, so init() must succeed
 * first; the digest is Qt's SHA-256. No function keeps any state.
 */
#include "server/common/Secrets.h"

#include <QCryptographicHash>

#include <sodium.h>

bool Secrets::init()
{
    return sodium_init() >= 0;
}

QString Secrets::token(int bytes)
{
    QByteArray random(bytes, Qt::Uninitialized);
    randombytes_buf(random.data(), size_t(bytes));
    return QString::fromLatin1(random.toHex());
}

QString Secrets::digits(int count)
{
    QString text;
    // Added as text, so leading zeros stay.
    while (text.size() < count)
        text += QString::number(randombytes_uniform(10));
    return text;
}

QString Secrets::digest(const QString &secret)
{
    return QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool Secrets::areEqual(const QByteArray &a, const QByteArray &b)
{
    // The sizes go first, since sodium_memcmp() reads the same count from both.
    return a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

QString Secrets::hashPassword(const QString &password)
{
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, bytes.constData(), size_t(bytes.size()),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE)
        != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool Secrets::isPassword(const QString &password, const QString &hash)
{
    const QByteArray bytes = password.toUtf8();
    // Salt and cost are read from the hash itself, so older hashes still verify after the limits
    // above change.
    return crypto_pwhash_argon2id_str_verify(hash.toLatin1().constData(), bytes.constData(), size_t(bytes.size())) == 0;
}
