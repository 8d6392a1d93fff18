#pragma once

#include "platform/secrets/FileSecretStore.h"

#include <QObject>

/// The secret in the desktop's keychain, one entry per profile. Whatever the keychain refuses goes to the file, so
/// the file exists only while it is newer than the keychain's entry.
class KeychainSecretStore : public FileSecretStore
{
public:
    /// Waits for the keychain, which may ask to be unlocked.
    explicit KeychainSecretStore(const QString &profileFolder);

    QString read() const override { return _secret; }
    void write(const QString &secret) override;

private:
    QString _readKeychain() const;

    QString _secret;
    QObject _jobs; ///< Parent of the writes under way.
};
