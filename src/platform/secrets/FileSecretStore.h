#pragma once

#include "platform/secrets/SecretStore.h"

/// The secret in a file that only its owner can read.
class FileSecretStore : public SecretStore
{
public:
    explicit FileSecretStore(const QString &profileFolder);

    QString read() const override;
    void write(const QString &secret) override;

protected:
    const QString &path() const { return _path; }

private:
    QString _path;
};
