/*
 * Routes the app between start-up, the sign-in pages and the lobby. setUIState() is the
 * switchboard: some states go to the launch, the provider flow or a private method here, and the
 * rest turn to a page. Signing in passes through _enterSignedIn(), which sets isAuthenticated only
 * with the camera and microphone allowed and then begins the hand-over. Signing out passes through
 * _leaveSignedIn(), which drops the flag before the sign-in screens return. The flows are made as
 * children of this object, and clearInputFields() relies on that to find them.
 */
#include "startup/QuilloAuth.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Globals.h"
#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"
#include "platform/engine/KeyValueStore.h"
#include "startup/AuthParts.h"
#include "startup/StartupHosts.h"
#include "startup/launch/SessionClock.h"
#include "startup/splash/SplashScreenController.h"

constexpr auto triplePanelKey = "isTriplePanelShown";

// The parts are made in the order the header declares them, whatever the order of this list. A
// part whose constructor reaches back through its `QuilloAuth` pointer finds only the parts
// declared before its own.
QuilloAuth::QuilloAuth(QObject *parent)
    : Component(parent)
    , launch(new Launch(this))
    , navigation(new AuthNavigation(this))
    , emailSignUp(new EmailSignUpFlow(this))
    , emailLogIn(new EmailLogInFlow(this))
    , passwordReset(new PasswordResetFlow(this))
    , phoneSignUp(new PhoneSignUpFlow(this))
    , smsLogIn(new SmsLogInFlow(this))
    , profile(new ProfileFlow(this))
    , providers(new ProviderFlow(this))
    , contacts(new ContactsFlow(this))
    , permissionsController(new PermissionsController(this))
    , _handOver(new HandOver(this))
{
    new SessionClock(this);
    connect(passwordReset, &PasswordResetFlow::passwordChanged, emailLogIn, &EmailLogInFlow::onPasswordChanged);
}

void QuilloAuth::start()
{
    AuthenticationManager::loadUserSession();
    setUIState(UIState::CheckAppleSignIn);
    setUIState(UIState::CheckVersion);
    AnalyticsManager::sendEvent("initApp");
    AuthenticationManager::instance()->initFB();
}

QString QuilloAuth::username() const
{
    return profile->username();
}

void QuilloAuth::setUIState(UIState uiState)
{
    switch (uiState) {
    case UIState::CheckAppleSignIn:
        return providers->checkAppleSignIn();
    case UIState::CheckVersion:
        return launch->checkVersion();
    case UIState::Start:
        return launch->restoreSession();
    case UIState::Auth:
        return _showSignInScreens();
    case UIState::Authenticated:
        return _enterSignedIn();
    case UIState::SignOut:
        return _leaveSignedIn();
    // States without a case are plain pages. A new state that must do more than turn a page needs
    // a case above.
    default:
        return navigation->showPage(uiState);
    }
}

void QuilloAuth::onTapSignOut()
{
    StartupHub::instance()->turnSplashScreenInactive();
    AuthenticationManager::signOut();
    setUIState(UIState::SignOut);
}

void QuilloAuth::onTapNextPermissions()
{
    setUIState(UIState::Authenticated);
    permissionsController->leavePage();
    AnalyticsManager::tapButton("onTapNextPermissions");
}

void QuilloAuth::closeOnboarding()
{
    setIsTriplePanelShown(true);
    showOnboarding(false);
}

void QuilloAuth::disconnect()
{
    smsLogIn->forgetAccount();
    _disconnecting();
}

void QuilloAuth::endSession()
{
    // Sign-out clears the flag, so a second call does nothing and the notice is raised once per
    // session. _enterSignedIn() takes it down again.
    if (!isAuthenticated)
        return;
    navigation->showSessionEnded(true);
    onTapSignOut();
}

void QuilloAuth::showConnectLoadingScreen(bool isShow, double delay)
{
    after(delay, [this, isShow] { setIsConnectLoadingScreenShown(isShow); });
}

// The status is taken by value because the coroutine resumes in a later frame, when a caller's
// temporary would be gone.
Task QuilloAuth::updateSplashScreenStatsText(QString status)
{
    co_await nextFrame();
    SplashScreenController::instance()->setLoadingScreenStatus(status);
}

void QuilloAuth::loadFriendsList()
{
    StartupLobby::instance()->loadFriendsThenShow();
}

void QuilloAuth::clearInputFields()
{
    for (AuthFlow *flow : findChildren<AuthFlow *>())
        flow->clear();
}

bool QuilloAuth::getIsTriplePanelShown()
{
    // Any value but 1 counts as not shown, and _showSignInScreens() then opens the onboarding;
    // closeOnboarding() stores the 1.
    return KeyValueStore::instance()->getInt(triplePanelKey) == 1;
}

void QuilloAuth::setIsTriplePanelShown(bool isShown)
{
    KeyValueStore::instance()->setInt(triplePanelKey, isShown ? 1 : 0);
}

void QuilloAuth::_showSignInScreens()
{
    SplashScreenController::instance()->showCircleSplashScreen();
    StartupLobby::instance()->showLobbyCanvas(false);
    showAuthView(true);
    showOnboarding(!getIsTriplePanelShown());
    canTapInputFields = true;
}

void QuilloAuth::_enterSignedIn()
{
    // Tested on every entry, including the one from onTapNextPermissions(). Without both
    // permissions isAuthenticated keeps its value and the hand-over does not begin; the player
    // goes to the permissions page instead.
    if (!PermissionsController::hasCameraAndMicrophone()) {
        _goToPermissionsPage();
        return;
    }
    isAuthenticated = true;
    navigation->showSessionEnded(false);
    showAuthView(false);
    StartupLobby::instance()->showLobbyCanvas(true);
    SplashScreenController::instance()->showCircleSplashScreen();
    clearInputFields();
    _handOver->begin();
}

void QuilloAuth::_leaveSignedIn()
{
    isAuthenticated = false;
    // While the view is still hidden, so that it does not open on a slide back through every page.
    navigation->rewind();
    setUIState(UIState::Auth);
    StartupRoom::instance()->leaveChannel(true);
    StartupRoom::instance()->resetToolbarToDefault();
}

Task QuilloAuth::_goToPermissionsPage()
{
    SplashScreenController::instance()->showCircleSplashScreen();
    showAuthView(true);
    // The view is shown first and gets a frame before its pages turn.
    co_await nextFrame();
    navigation->jumpPastLogIn();
    setUIState(UIState::Permissions);
}

Task QuilloAuth::_disconnecting()
{
    co_await nextFrame();
    co_await seconds(1);
    NetworkAPIManager::disconnect();
}
