#pragma once

#include "platform/providers/FacebookLogin.h"

#include <QObject>

/// The Facebook side of a sign-in: from the login dialog to a profile and the token that proves it.
class FacebookSignIn : public QObject
{
public:
    /// Receives the profile, which has an "id", and the access token.
    using OnProfile = Callback<Json, QString>;

    FacebookSignIn(OnProfile onProfile, Callback<> onError, QObject *parent);

    void init();
    /// A login that ends with nobody logged in runs neither callback.
    void signIn();

private:
    void _onInitialized();
    void _onFBAuth(const FacebookLogin::LoginResult &result);
    void _queryProfile();
    void _onFBMe(const Json &profile);

    OnProfile _onProfile;
    Callback<> _onError;
};
