/*
 * Connects a player through Facebook or Apple, then loads the account to choose the next page.
 * Both paths meet in _loadAccount(), each with its own way to suggest a name: an account with a
 * profile is authenticated, and another goes to the profile page. A failure to connect or to load
 * ends in _onError().
 */
#include "startup/flows/ProviderFlow.h"

#include "core/auth/AppleSignInManager.h"
#include "core/auth/AuthenticationManager.h"
#include "core/config/Device.h"
#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"
#include "platform/providers/FacebookLogin.h"
#include "startup/AuthNavigation.h"
#include "startup/flows/ProfileFlow.h"

void ProviderFlow::checkAppleSignIn()
{
    qInfo() << "[QuilloAuth] device.isIOS:" << (Device::isiOS() ? "True" : "False");
    setHasApple(Device::isiOS());
}

void ProviderFlow::update()
{
    // It takes its time to start, and where there is none it never does.
    setHasFacebook(FacebookLogin::instance()->isInitialized());
}

void ProviderFlow::onTapFacebook()
{
    AnalyticsManager::tapButton("facebookSignIn");
    AuthenticationManager::instance()->connectFB({this, &ProviderFlow::onConnectFBSuccess},
                                                 {this, &ProviderFlow::_onError});
}

void ProviderFlow::onTapSignInApple()
{
    AuthenticationManager::instance()->connectApple({this, &ProviderFlow::onConnectAppleSuccess},
                                                    {this, &ProviderFlow::_onError});
}

void ProviderFlow::onConnectFBSuccess(const User &user)
{
    qInfo().noquote() << "Connected with Facebook.  userId:" << user.userId;
    // The name is copied into the lambda, since user is a reference and the account arrives after
    // this call has returned. It is suggested if the account has no name yet.
    _loadAccount([this, name = user.name](const User &account) {
        if (account.name.isEmpty())
            auth->profile->authFullNameInputField->setText(name);
    });
}

void ProviderFlow::onConnectAppleSuccess(const User &user)
{
    qInfo().noquote() << "Connected with Apple.  userId:" << user.userId;
    _loadAccount([this](const User &) {
        // Unlike the Facebook name, this one goes in without a look at the name in the account.
        auth->profile->authFullNameInputField->setText(AppleSignInManager::instance()->fullName());
    });
}

void ProviderFlow::_loadAccount(std::function<void(const User &account)> suggestName)
{
    const auto onAccount = [this, suggestName](const User &account) {
        auth->showConnectLoadingScreen(false, AuthenticationManager::overlayLinger);
        if (hasProfile(account))
            return auth->setUIState(UIState::Authenticated);
        // Fills the name in before the profile page shows, so the page opens with it already
        // checked.
        suggestName(account);
        auth->navigation->activateJumpToPage();
        auth->setUIState(UIState::Profile);
    };
    // Asks for the user that AuthenticationManager holds, so this has to run after the connection
    // has succeeded.
    NetworkAPIManager::getUser({{"userId", AuthenticationManager::user().userId}}, {this, onAccount},
                               {this, &ProviderFlow::_onError});
}

void ProviderFlow::_onError(const QString &error)
{
    qInfo().noquote() << "[QuilloAuth] connect failed:" << error;
    // Takes the loading screen down with 0, where a loaded account passes overlayLinger; without
    // this call a failure would leave it up.
    auth->showConnectLoadingScreen(false, 0);
    Q_EMIT connectFailed();
}
