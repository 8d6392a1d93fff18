#pragma once

#include "startup/QuilloAuth.h"

/// Which page of the sign-in view shows, and the taps that only move between pages.
///
/// The e-mail and SMS log-in pagers lie over the main one. Their first and last pages are empty, and let it show.
class AuthNavigation : public Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("QuilloAuth owns it.")
    /// The sign-up page speaks to students.
    ZIB_PROPERTY(bool, isStudentsDescriptionShown, showStudentsDescription, false)
    /// The choices of signing up and of logging in hide while a slide passes over them.
    ZIB_PROPERTY(bool, isSignUpContentShown, showSignUpContent, true)
    ZIB_PROPERTY(bool, isLoginContentShown, showLoginContent, true)
    ZIB_PROPERTY(bool, isEmailVerificationShown, showEmailVerification, false)
    ZIB_PROPERTY(bool, isForgotPasswordShown, showForgotPassword, false)
    ZIB_PROPERTY(bool, isNewPasswordShown, showNewPassword, false)
    /// The backend ended the session that was signed in here; the welcome page says so until the next sign-in.
    ZIB_PROPERTY(bool, isSessionEndedShown, showSessionEnded, false)
    /// A deployment may leave these addresses out.
    Q_PROPERTY(bool hasLegalPages READ hasLegalPages CONSTANT)
    Q_PROPERTY(bool hasWebsite READ hasWebsite CONSTANT)

public:
    explicit AuthNavigation(QuilloAuth *auth);

    void showPage(QuilloAuth::UIState uiState);
    /// For the next half second the pagers jump instead of sliding.
    void activateJumpToPage();
    /// Takes the log-in pages away, as the first step of a jump to a later page of the main pager.
    void jumpPastLogIn();
    /// Back to the very first page.
    void rewind();

    Q_INVOKABLE void onTapStudentSignUp();
    Q_INVOKABLE void onTapRegularSignUp();
    Q_INVOKABLE void onTapRegularLogin();
    Q_INVOKABLE void onTapLogIn();
    Q_INVOKABLE void onTapGoToEmailSignUpPage();
    Q_INVOKABLE void onTapGoToEmailLoginPage();
    Q_INVOKABLE void onTapSMSLogIn();
    Q_INVOKABLE void onTapForgotPassword();
    Q_INVOKABLE void onTapAddPhone();
    Q_INVOKABLE void onTapSkipPhone();
    Q_INVOKABLE void onTapSkipContacts();

    Q_INVOKABLE void onTapGoToFirstUIScreen();
    Q_INVOKABLE void onTapBackSignUp();
    Q_INVOKABLE void onTapBackSignIn() { onTapGoToFirstUIScreen(); }
    Q_INVOKABLE void onTapBackEmailSignUp();
    Q_INVOKABLE void onTapBackEmailVerificationPage();
    Q_INVOKABLE void onTapCloseForgotPasswordScreen() { showForgotPassword(false); }
    Q_INVOKABLE void onTapCloseforgotPasswordNewPasswordScreen();

    Q_INVOKABLE void onTapShowTermsOfCondition();
    Q_INVOKABLE void onTapShowPrivacyPolicy();
    Q_INVOKABLE void goToPlayZibWebsite();
    static bool hasLegalPages();
    static bool hasWebsite();

private:
    void _showEmailSignUp(bool isForStudents);
    void _tap(QuilloAuth::UIState uiState, const QString &reportAs);
    Task _reenableScreen(void (AuthNavigation::*show)(const bool &));
    void turnOffJump();

    QuilloAuth *const _auth;
    bool _isStudentSignUp = false;
};
