#pragma once

#include "platform/engine/Published.h"

#include <QString>

#include <memory>

/// Keeps the app's one secret, the session token, between runs and out of other users' reach.
class SecretStore : public Published<SecretStore>
{
public:
    /// The keychain where the desktop may have one, else a file in the profile.
    static std::unique_ptr<SecretStore> open(const QString &profileFolder);

    virtual ~SecretStore() = default;

    /// Empty when nothing is kept.
    virtual QString read() const = 0;
    virtual void write(const QString &secret) = 0;
};
