#pragma once

#include "core/auth/AuthHost.h"
#include "platform/engine/Component.h"

class AuthNavigation;
class ContactsFlow;
class EmailLogInFlow;
class EmailSignUpFlow;
class HandOver;
class Launch;
class PasswordResetFlow;
class PermissionsController;
class PhoneSignUpFlow;
class ProfileFlow;
class ProviderFlow;
class ScreenPager;
class SmsLogInFlow;

/// Takes the app from its first frame to the lobby, and back to the sign-in screens on sign-out.
///
/// Every change of screen goes through setUIState(). The rules of each page are in a flow of its own.
class QuilloAuth : public Component, public Published<QuilloAuth>, public AuthHost
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("startup/AuthParts.h")

    // The sign-in view holds them. It is made when it first shows, or when a page must turn before that.
    Q_PROPERTY(ScreenPager *uiScreenPager MEMBER _uiScreenPager)
    Q_PROPERTY(ScreenPager *logInScreenPager MEMBER _logInScreenPager)
    Q_PROPERTY(ScreenPager *smsLogInScreenPager MEMBER _smsLogInScreenPager)

    ZIB_PROPERTY(bool, isAuthViewShown, showAuthView, false)
    ZIB_PROPERTY(bool, isOnboardingShown, showOnboarding, false)
    ZIB_PROPERTY(bool, isLoadingBoxShown, showLoadingBox, false)
    ZIB_PROPERTY(bool, isConnectLoadingScreenShown, setIsConnectLoadingScreenShown, false)

    Q_PROPERTY(Launch *launch MEMBER launch CONSTANT)
    Q_PROPERTY(AuthNavigation *navigation MEMBER navigation CONSTANT)
    Q_PROPERTY(EmailSignUpFlow *emailSignUp MEMBER emailSignUp CONSTANT)
    Q_PROPERTY(EmailLogInFlow *emailLogIn MEMBER emailLogIn CONSTANT)
    Q_PROPERTY(PasswordResetFlow *passwordReset MEMBER passwordReset CONSTANT)
    Q_PROPERTY(PhoneSignUpFlow *phoneSignUp MEMBER phoneSignUp CONSTANT)
    Q_PROPERTY(SmsLogInFlow *smsLogIn MEMBER smsLogIn CONSTANT)
    Q_PROPERTY(ProfileFlow *profile MEMBER profile CONSTANT)
    Q_PROPERTY(ProviderFlow *providers MEMBER providers CONSTANT)
    Q_PROPERTY(ContactsFlow *contacts MEMBER contacts CONSTANT)
    Q_PROPERTY(PermissionsController *permissionsController MEMBER permissionsController CONSTANT)

public:
    enum class UIState {
        CheckVersion,
        CheckAppleSignIn,
        Start,
        Intro,
        StudentSignUp,
        SignUp,
        LogIn,
        EmailLogin,
        ForgotPassword,
        ResetPassword,
        Auth,
        EmailSignUp,
        VerifyEmail,
        Password,
        Authenticated,
        Age,
        Profile,
        SMSLogin,
        SMSVerify,
        Phone,
        PhoneVerify,
        Contacts,
        Permissions,
        SignOut,
    };

    using Published<QuilloAuth>::instance;

    ScreenPager *uiScreenPager() { return _made(_uiScreenPager); }
    ScreenPager *logInScreenPager() { return _made(_logInScreenPager); }
    ScreenPager *smsLogInScreenPager() { return _made(_smsLogInScreenPager); }

    explicit QuilloAuth(QObject *parent = nullptr);

    bool checkedVersion = false; ///< The version check has answered, or failed.
    bool loadedUser = false; ///< A saved session was restored.
    bool canTapInputFields = false; ///< Start-up has come to the sign-in screens.
    bool isAuthenticated = false; ///< Signed in, with the camera and the microphone allowed.

    /// The username on the profile page, in lower case: the player's name for itself until the account has one.
    QString username() const;

    void setUIState(UIState uiState);

    Q_INVOKABLE void onTapSignOut();
    Q_INVOKABLE void onTapNextPermissions();
    Q_INVOKABLE void closeOnboarding();

    /// Closes the socket, once the last messages have had time to leave.
    void disconnect() override;
    void showConnectLoadingScreen(bool isShow, double delay) override;
    void endSession() override;

    /// Writes the splash's status line in the next frame.
    Task updateSplashScreenStatsText(QString status);
    void loadFriendsList();
    void clearInputFields();

    static bool getIsTriplePanelShown();
    static void setIsTriplePanelShown(bool isShown);

    Launch *const launch;
    AuthNavigation *const navigation;
    EmailSignUpFlow *const emailSignUp;
    EmailLogInFlow *const emailLogIn;
    PasswordResetFlow *const passwordReset;
    PhoneSignUpFlow *const phoneSignUp;
    SmsLogInFlow *const smsLogIn;
    ProfileFlow *const profile;
    ProviderFlow *const providers;
    ContactsFlow *const contacts;
    PermissionsController *const permissionsController;

Q_SIGNALS:
    /// The sign-in view is to be made now, hidden or not.
    void viewNeeded();

protected:
    void start() override;

private:
    ScreenPager *_made(ScreenPager *const &pager)
    {
        if (!pager)
            Q_EMIT viewNeeded();
        return pager;
    }

    void _showSignInScreens();
    void _enterSignedIn();
    void _leaveSignedIn();
    Task _goToPermissionsPage();
    Task _disconnecting();

    HandOver *const _handOver;
    ScreenPager *_uiScreenPager = nullptr;
    ScreenPager *_logInScreenPager = nullptr;
    ScreenPager *_smsLogInScreenPager = nullptr;
};
