/*
 * Derives two values in a chain, the pass from the session token and the tag from the pass, each
 * through a one-way hash.
 */
#include "platform/base/VideoPass.h"

#include <QCryptographicHash>

namespace {

QString digest(const QString &purpose, const QString &secret)
{
    // The purpose comes first, so that one secret gives unrelated digests for different purposes.
    const QByteArray text = (purpose + '\n' + secret).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

} // namespace

QString VideoPass::of(const QString &sessionToken)
{
    // Hashing an empty token would give something that looks like a real pass.
    return sessionToken.isEmpty() ? QString() : digest("video pass", sessionToken);
}

QString VideoPass::tagOf(const QString &pass)
{
    return pass.isEmpty() ? QString() : digest("video tag", pass).left(32);
}
