#include "platform/secrets/SecretStore.h"

#include "platform/secrets/KeychainSecretStore.h"

#include <QGuiApplication>

std::unique_ptr<SecretStore> SecretStore::open(const QString &profileFolder)
{
    // A run without a screen could not answer the keychain's prompt, and has no business in it.
    const bool isDesktop
        = QGuiApplication::platformName() != "offscreen" && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
    if (isDesktop)
        return std::make_unique<KeychainSecretStore>(profileFolder);
    return std::make_unique<FileSecretStore>(profileFolder);
}
