#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Published.h"

#include <QString>

#include <optional>

/// Sign in with Apple. Results arrive on the main thread.
class AppleSignIn : public Published<AppleSignIn>
{
public:
    struct FullName
    {
        QString givenName;
        QString familyName;
    };

    struct Credential
    {
        QString userId;
        QByteArray identityToken;
        std::optional<FullName> fullName = {}; ///< Apple tells it at the first login only.
    };

    struct Error
    {
        int code = 0;
        QString domain;
    };

    enum class CredentialState { Authorized, Revoked, NotFound, Transferred };

    /// Receives nothing when the login gave a saved password in place of an Apple ID.
    using OnLogin = Callback<std::optional<Credential>>;
    using OnError = Callback<Error>;

    virtual ~AppleSignIn() = default;

    virtual bool isSupported() const = 0;
    /// Logs in, without a dialog, with an Apple ID that is already authorised for the app.
    virtual void quickLogin(OnLogin onLogin, OnError onError) = 0;
    /// The full dialog; it asks for the name and not for the e-mail address.
    virtual void loginWithFullName(OnLogin onLogin, OnError onError) = 0;
    virtual void getCredentialState(const QString &userId, Callback<CredentialState> onState, OnError onError) = 0;
    virtual void setRevokedCallback(Callback<QString> onRevoked) = 0;
};
