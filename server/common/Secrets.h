#pragma once

#include <QString>

/// Random tokens, digests and password hashes, on libsodium.
namespace Secrets {

bool init();

/// That many random bytes as hexadecimal text.
QString token(int bytes = 16);
QString digits(int count);
/// What is stored in place of a session token or a code.
QString digest(const QString &secret);
/// Takes the same time wherever the two differ.
bool areEqual(const QByteArray &a, const QByteArray &b);

/// Argon2id, slow on purpose: call these off the main thread. The hash is empty when memory ran out.
QString hashPassword(const QString &password);
bool isPassword(const QString &password, const QString &hash);

} // namespace Secrets
