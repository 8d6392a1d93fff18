#pragma once

#include "platform/base/Json.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Published.h"

#include <QStringList>

#include <optional>

/// Facebook login. Results arrive on the main thread.
class FacebookLogin : public Published<FacebookLogin>
{
public:
    struct AccessToken
    {
        QString userId;
        QString text;
    };

    struct LoginResult
    {
        bool isCancelled = false;
        QString error;
    };

    virtual ~FacebookLogin() = default;

    /// `onAppShown` reports false when Facebook's own screens cover the app, and true when they go.
    virtual void init(Callback<> onComplete, Callback<bool> onAppShown) = 0;
    /// Stays false where there is no Facebook login.
    virtual bool isInitialized() const = 0;
    virtual void activateApp() = 0;

    /// The token of the user who is logged in, if one is.
    virtual std::optional<AccessToken> accessToken() const = 0;
    virtual void logIn(const QStringList &readPermissions, Callback<LoginResult> onResult) = 0;
    /// A GET on behalf of that user. A failed query gives null.
    virtual void query(const QString &path, Callback<Json> onResult) = 0;
    virtual void shareLink(const QString &url, const QString &title) = 0;
};
