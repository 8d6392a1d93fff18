#pragma once

#include "startup/flows/AuthFlow.h"

/// Signing in with Facebook or Apple, which also makes the account.
class ProviderFlow : public AuthFlow
{
    Q_OBJECT
    QML_ANONYMOUS
    ZIB_PROPERTY(bool, hasFacebook, setHasFacebook, false)
    ZIB_PROPERTY(bool, hasApple, setHasApple, false)

public:
    using AuthFlow::AuthFlow;

    void checkAppleSignIn();

    Q_INVOKABLE void onTapFacebook();
    Q_INVOKABLE void onTapSignInApple();
    void clear() override {}

Q_SIGNALS:
    void connectFailed();

protected:
    void update() override;

private:
    void onConnectFBSuccess(const User &user);
    void onConnectAppleSuccess(const User &user);
    /// Goes to the lobby, or to the profile page; there `suggestName` may fill in the name.
    void _loadAccount(std::function<void(const User &account)> suggestName);
    void _onError(const QString &error);
};
