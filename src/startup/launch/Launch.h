#pragma once

#include "core/net/Backoff.h"
#include "platform/engine/Component.h"

class QuilloAuth;

/// What happens behind the splash: the version gate, and the restore of a saved session.
class Launch : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    ZIB_PROPERTY(bool, isUpdateRequired, setIsUpdateRequired, false)

public:
    explicit Launch(QuilloAuth *auth);

    /// Dotted numbers compare as numbers, anything else as text.
    static bool isNewerVersion(const QString &version, const QString &than);

    void checkVersion();
    void restoreSession();

private:
    void _onVersion(const QString &appVersion);
    void _onRestored();
    void _onRestoreFailed(const QString &error);
    void _setWaitingForBackend(bool isWaiting);

    QuilloAuth *const _auth;
    Backoff _retries{3, 20};
};
