#pragma once

#include "platform/providers/AppleSignIn.h"

#include <QObject>

/// The Apple side of a sign-in: a quick login, else the full dialog. AuthenticationManager receives the outcome.
class AppleSignInManager : public QObject, public Published<AppleSignInManager>
{
public:
    static constexpr auto APPLE_USER_ID = "appleUserId";

    AppleSignInManager();

    void signingIn();
    void quickSignIn();
    void signIn();
    void onLoginSuccess(const std::optional<AppleSignIn::Credential> &appleIdCredential);
    /// Goes on with the login that suits the state of a known Apple user id.
    void checkCredentialStatusForUserId(const QString &appleUserId);

    /// The name that Apple gave at the dialog, which it gives only the first time: the profile page offers it.
    const QString &fullName() const { return _fullName; }
    /// Signing out: the next account is not offered this player's name.
    void forgetAccount() { _fullName.clear(); }

private:
    AppleSignIn::OnLogin _onLogin(const char *step);

    QString _fullName;
};
