/*
 * Moves the sign-in view between its pages. Forward taps go through showPage, which sets the flags
 * that choose a page's content, moves the pager concerned and puts the input field in focus where
 * there is one. Back taps either use showPage too or move the main pager directly.
 * _isStudentSignUp remembers which way into e-mail sign-up was taken, so that going back leads out
 * the same way.
 */
#include "startup/AuthNavigation.h"

#include "core/config/Config.h"
#include "core/config/Settings.h"
#include "core/services/AnalyticsManager.h"
#include "platform/engine/Application.h"
#include "startup/AuthParts.h"

using enum QuilloAuth::UIState;

namespace {

// The pages of the three pagers, in the order that AuthView.qml has them.
enum MainPage {
    // The values are the indexes given to GoToScreen, and a slide passes every page between two of
    // them: from WelcomePage (0) to EmailSignUpPage (3) it crosses 1 and 2.
    WelcomePage,
    SignUpPage,
    LogInPage,
    EmailSignUpPage,
    ProfilePage,
    PhonePage,
    PhoneCodePage,
    ContactsPage,
    PermissionsPage,
};
enum LogInPagerPage { BeforeEmailLogIn, EmailLogInPage, AfterEmailLogIn };
enum SmsPagerPage { BeforeSms, SmsNumberPage, SmsCodePage, AfterSms };

} // namespace

AuthNavigation::AuthNavigation(QuilloAuth *auth)
    : Component(auth)
    , _auth(auth)
{
}

void AuthNavigation::showPage(QuilloAuth::UIState uiState)
{
    ScreenPager *pager = _auth->uiScreenPager();
    switch (uiState) {
    case SignUp:
        _isStudentSignUp = false;
        pager->GoToScreen(SignUpPage);
        break;
    case StudentSignUp:
        _isStudentSignUp = true;
        // Coming from the welcome page, the slide crosses both the sign-up and the log-in page, so
        // both hide their content.
        _reenableScreen(&AuthNavigation::showSignUpContent);
        _reenableScreen(&AuthNavigation::showLoginContent);
        _showEmailSignUp(true);
        break;
    case EmailSignUp:
        // From the sign-up page only the log-in page lies between.
        _reenableScreen(&AuthNavigation::showLoginContent);
        _showEmailSignUp(false);
        break;
    case VerifyEmail:
        // Verification is a state of the e-mail sign-up page, not a page of its own. No pager
        // moves, so the field is selected at once instead of after a slide.
        showEmailVerification(true);
        _auth->emailSignUp->emailVerificationInputField->select();
        break;
    case LogIn:
        _isStudentSignUp = false;
        // The sign-up page lies between the welcome page and this one.
        _reenableScreen(&AuthNavigation::showSignUpContent);
        showNewPassword(false);
        pager->GoToScreen(LogInPage);
        break;
    case EmailLogin:
        // Clears what an earlier password reset left up, so the page opens on the log-in form.
        showForgotPassword(false);
        showNewPassword(false);
        _auth->logInScreenPager()->GoToScreen(EmailLogInPage);
        _auth->emailLogIn->usernameLoginInputField->selectAfterSlide();
        break;
    case ForgotPassword:
        showForgotPassword(true);
        _auth->passwordReset->forgotPasswordEmailInputField->select();
        break;
    case ResetPassword:
        // The two reset steps replace each other on the e-mail log-in page, and again no pager
        // moves.
        showForgotPassword(false);
        showNewPassword(true);
        _auth->passwordReset->forgotPasswordCodeInputField->select();
        break;
    case SMSLogin:
        _auth->smsLogInScreenPager()->GoToScreen(SmsNumberPage);
        _auth->smsLogIn->number->open();
        break;
    case SMSVerify:
        _auth->smsLogInScreenPager()->GoToScreen(SmsCodePage);
        _auth->smsLogIn->authPhoneLoginVerifyInputField->selectAfterSlide();
        break;
    case Profile:
        showEmailVerification(false);
        pager->GoToScreen(ProfilePage);
        _auth->profile->authUsernameInputField->selectAfterSlide();
        break;
    case Phone:
        pager->GoToScreen(PhonePage);
        _auth->phoneSignUp->number->open();
        break;
    case PhoneVerify:
        pager->GoToScreen(PhoneCodePage);
        _auth->phoneSignUp->authPhoneVerifyInputField->selectAfterSlide();
        break;
    case Contacts:
        pager->GoToScreen(ContactsPage);
        break;
    case Permissions:
        pager->GoToScreen(PermissionsPage);
        _auth->permissionsController->onPermissionsPage = true;
        Settings::setisRequestPushInit(true);
        break;
    // Other states leave the view as it is.
    default:
        break;
    }
}

void AuthNavigation::activateJumpToPage()
{
    // Short enough to look like a jump. turnOffJump brings the slide back after half a second, so
    // the GoToScreen that should jump has to follow within that time.
    _auth->uiScreenPager()->setTweenTime(0.01);
    invoke(&AuthNavigation::turnOffJump, 0.5);
}

// Both log-in pagers go to their empty last page. The main pager is left where it is, for the
// caller to move.
void AuthNavigation::jumpPastLogIn()
{
    activateJumpToPage();
    _auth->logInScreenPager()->GoToScreen(AfterEmailLogIn);
    _auth->smsLogInScreenPager()->GoToScreen(AfterSms);
}

// Puts all three pagers on their first page. The flags for verification and password reset stay,
// since showPage clears them when those pages are next entered.
void AuthNavigation::rewind()
{
    _isStudentSignUp = false;
    _auth->uiScreenPager()->GoToScreen(WelcomePage);
    _auth->logInScreenPager()->GoToScreen(BeforeEmailLogIn);
    _auth->smsLogInScreenPager()->GoToScreen(BeforeSms);
}

void AuthNavigation::onTapStudentSignUp()
{
    _tap(StudentSignUp, "onTapStudentSignUp");
}

void AuthNavigation::onTapRegularSignUp()
{
    showPage(SignUp);
}

void AuthNavigation::onTapRegularLogin()
{
    showPage(LogIn);
}

void AuthNavigation::onTapLogIn()
{
    _tap(LogIn, "onTapLogIn");
}

void AuthNavigation::onTapGoToEmailSignUpPage()
{
    _tap(EmailSignUp, "onTapGoToEmailSignUpPage");
}

void AuthNavigation::onTapGoToEmailLoginPage()
{
    _tap(EmailLogin, "onTapGoToEmailLoginPage");
}

void AuthNavigation::onTapSMSLogIn()
{
    _tap(SMSLogin, "onTapSMSLogIn");
}

void AuthNavigation::onTapForgotPassword()
{
    // Hands over the address typed for logging in before the reset form appears.
    _auth->passwordReset->offerAddress(_auth->emailLogIn->usernameLoginInputField->text());
    _tap(ForgotPassword, "onTapForgotPassword");
}

void AuthNavigation::onTapAddPhone()
{
    showPage(Phone);
}

void AuthNavigation::onTapSkipPhone()
{
    showPage(Contacts);
}

void AuthNavigation::onTapSkipContacts()
{
    showPage(Permissions);
}

void AuthNavigation::onTapGoToFirstUIScreen()
{
    // Going back to the welcome page from beyond the sign-up page slides over it, so its content
    // hides. onTapBackSignUp alone is enough from the sign-up page itself.
    _reenableScreen(&AuthNavigation::showSignUpContent);
    onTapBackSignUp();
}

void AuthNavigation::onTapBackSignUp()
{
    _auth->uiScreenPager()->GoToScreen(WelcomePage);
}

void AuthNavigation::onTapBackEmailSignUp()
{
    // Either way back crosses the log-in page. A student goes on to the welcome page, past sign-up
    // as well, because they never chose from that page.
    _reenableScreen(&AuthNavigation::showLoginContent);
    if (_isStudentSignUp)
        onTapGoToFirstUIScreen();
    else
        _auth->uiScreenPager()->GoToScreen(SignUpPage);
}

void AuthNavigation::onTapBackEmailVerificationPage()
{
    // The pager is already on this page; showing it again lowers the verification state and keeps
    // the student or regular wording.
    showPage(_isStudentSignUp ? StudentSignUp : EmailSignUp);
}

void AuthNavigation::onTapCloseforgotPasswordNewPasswordScreen()
{
    showNewPassword(false);
    showPage(ForgotPassword);
}

void AuthNavigation::onTapShowTermsOfCondition()
{
    Application::openUrl(Config::deployment().URL_TERMS);
}

void AuthNavigation::onTapShowPrivacyPolicy()
{
    Application::openUrl(Config::deployment().URL_PRIVACY);
}

void AuthNavigation::goToPlayZibWebsite()
{
    Application::openUrl(Config::deployment().URL_WEBSITE);
}

bool AuthNavigation::hasLegalPages()
{
    // One missing address is enough to make this false.
    return !Config::deployment().URL_TERMS.isEmpty() && !Config::deployment().URL_PRIVACY.isEmpty();
}

bool AuthNavigation::hasWebsite()
{
    return !Config::deployment().URL_WEBSITE.isEmpty();
}

void AuthNavigation::_showEmailSignUp(bool isForStudents)
{
    // Students and others share this page, and the flags must be set for the one who is coming:
    // verification may still be up from an earlier visit.
    showEmailVerification(false);
    showStudentsDescription(isForStudents);
    _auth->uiScreenPager()->GoToScreen(EmailSignUpPage);
    _auth->emailSignUp->authEmailInputField->selectAfterSlide();
}

// For taps that are also reported to analytics; the others call showPage directly.
void AuthNavigation::_tap(QuilloAuth::UIState uiState, const QString &reportAs)
{
    showPage(uiState);
    AnalyticsManager::tapButton(reportAs);
}

// Takes the setter of one of the content flags, hides that content and shows it again a second
// later. Callers do not wait for it: they start their slide meanwhile, and at the usual 0.25 that
// is over well before the content returns.
Task AuthNavigation::_reenableScreen(void (AuthNavigation::*show)(const bool &))
{
    (this->*show)(false);
    co_await seconds(1);
    (this->*show)(true);
}

void AuthNavigation::turnOffJump()
{
    _auth->uiScreenPager()->setTweenTime(0.25);
}
