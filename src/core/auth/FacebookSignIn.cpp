/*
 * Carries a Facebook login from the SDK to a profile, which goes with its access token to one of
 * the two callbacks given at construction. A sign-in needs the SDK to be initialized already; it
 * skips the dialog when a token is held, and then asks for the profile.
 */
#include "core/auth/FacebookSignIn.h"

#include "core/auth/AuthHost.h"
#include "core/auth/AuthenticationManager.h"
#include "platform/engine/Clock.h"

#include <QDebug>

FacebookSignIn::FacebookSignIn(OnProfile onProfile, Callback<> onError, QObject *parent)
    : QObject(parent)
    , _onProfile(std::move(onProfile))
    , _onError(std::move(onError))
{
}

void FacebookSignIn::init()
{
    auto *facebook = FacebookLogin::instance();
    if (facebook->isInitialized())
        return facebook->activateApp();
    // The second callback sets the time scale to 0 while the app is hidden and to 1 when it shows
    // again, whatever the scale was before.
    facebook->init({this, &FacebookSignIn::_onInitialized},
                   {this, [](bool isAppShown) { Clock::instance()->setTimeScale(isAppShown ? 1 : 0); }});
}

void FacebookSignIn::signIn()
{
    auto *facebook = FacebookLogin::instance();
    if (!facebook->isInitialized())
        return _onError();
    if (const auto token = facebook->accessToken()) {
        qInfo().noquote() << "[AuthenticationManager] connectFB userId:" << token->userId;
        return _queryProfile();
    }
    facebook->logIn({"public_profile", "email"}, {this, &FacebookSignIn::_onFBAuth});
}

void FacebookSignIn::_onInitialized()
{
    if (FacebookLogin::instance()->isInitialized())
        FacebookLogin::instance()->activateApp();
    else
        qInfo() << "[AuthenticationManager] init Facebook SDK failed";
}

void FacebookSignIn::_onFBAuth(const FacebookLogin::LoginResult &result)
{
    qInfo().noquote() << "[AuthenticationManager] onFBAuth:"
                      << toText(Json{{"cancelled", result.isCancelled}, {"error", result.error}});
    showConnectOverlay(false, AuthenticationManager::overlayLinger);
    // The token decides, not the result, which is only logged: a login that leaves no token ends
    // here without a callback.
    if (const auto token = FacebookLogin::instance()->accessToken()) {
        qInfo().noquote() << "[AuthenticationManager] onFBAuth userId:" << token->userId;
        _queryProfile();
    }
}

void FacebookSignIn::_queryProfile()
{
    FacebookLogin::instance()->query("me?fields=name,email", {this, &FacebookSignIn::_onFBMe});
}

void FacebookSignIn::_onFBMe(const Json &profile)
{
    qInfo().noquote() << "[AuthenticationManager] onFBMe:" << toText(profile);
    // Read afresh, since the login may have changed while the query ran.
    const auto token = FacebookLogin::instance()->accessToken();
    if (token && !Parser::getString(profile, "id").isEmpty())
        _onProfile(profile, token->text);
    else
        _onError();
}
