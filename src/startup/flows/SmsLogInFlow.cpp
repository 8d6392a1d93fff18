/*
 * Signs a player in with a code sent to a phone: onTapContinueLoginPhone asks for it,
 * checkForValidLoginSMSCode checks it as soon as it is long enough, and loadAccount fetches the
 * user, whose profile decides the next page. The number is stored in _phoneAuth when the code is
 * first asked for, and the resend and the check both use that copy. Failures go to `number` first,
 * which may repeat the step by itself; a warning of this flow shows only when it declines.
 */
#include "startup/flows/SmsLogInFlow.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Globals.h"
#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"
#include "startup/AuthNavigation.h"
#include "startup/flows/PhoneSignUpFlow.h"

constexpr int codeLength = 6;

SmsLogInFlow::SmsLogInFlow(QuilloAuth *auth)
    : AuthFlow(auth)
{
    connect(authPhoneLoginVerifyInputField, &InputField::textChanged, this, &SmsLogInFlow::checkForValidLoginSMSCode);
}

void SmsLogInFlow::onTapContinueLoginPhone()
{
    // A request is still under way, so a second tap must not ask for another code.
    if (auth->isLoadingBoxShown())
        return;
    const auto onSuccess = [this] {
        auth->showLoadingBox(false);
        auth->setUIState(UIState::SMSVerify);
        number->onCodeSent();
    };
    const auto onError = [this](const QString &error) {
        // The box must be gone before the repeat comes, because onTapContinueLoginPhone returns at
        // once while it is shown.
        auth->showLoadingBox(false);
        number->onCodeNotSent(error, [this] { onTapContinueLoginPhone(); });
    };
    _phoneAuth = number->phone();
    qInfo().noquote() << "QuilloAuth onTapContinueLoginPhone:" << _phoneAuth;
    clearFields({authPhoneLoginVerifyInputField});
    auth->showLoadingBox(true);
    NetworkAPIManager::authPhone(_phoneAuth, {this, onSuccess}, {this, onError});
    AnalyticsManager::tapButton("onTapContinueLoginPhone");
}

// A new code makes the one typed so far useless.
void SmsLogInFlow::onTapSendLoginCodeAgain()
{
    clearFields({authPhoneLoginVerifyInputField});
    const auto onError
        = [this](const QString &error) { number->onCodeNotSent(error, [this] { onTapSendLoginCodeAgain(); }); };
    NetworkAPIManager::authPhone(_phoneAuth, {this, [this] { number->onCodeSent(); }}, {this, onError});
}

void SmsLogInFlow::loadAccount()
{
    const auto onError = [this](const QString &error) {
        auth->showLoadingBox(false);
        qInfo() << "[QuilloAuth] checkForValidLoginSMSCode error";
        // Only the loading is repeated. The code has been accepted by now and is not sent again.
        if (number->retry(error, [this] { loadAccount(); }))
            return;
        invalidCodeWarning->show();
        verifyPhoneLoginContinueButton->setLit(true);
    };
    verifyPhoneLoginContinueButton->setLit(false);
    auth->showLoadingBox(true);
    NetworkAPIManager::getUser({{"userId", Globals::user.userId}}, {this, &SmsLogInFlow::_onAccount}, {this, onError});
}

// Runs on each change of the code field: five characters only reset the page, the sixth sends the
// code without a tap. A repeat after a failure reads the field afresh, so it sends what stands
// there by then, or nothing if that is too short.
void SmsLogInFlow::checkForValidLoginSMSCode()
{
    hideWarnings();
    verifyPhoneLoginContinueButton->setLit(false);
    const QString code = authPhoneLoginVerifyInputField->text();
    if (code.size() < codeLength)
        return;

    const auto onSuccess = [this] {
        // Drops any repeat of the check, so that loadAccount starts with no request left waiting.
        number->stopRetry();
        _isSessionFromSms = true;
        auth->phoneSignUp->setHasPhone(true);
        loadAccount();
    };
    const auto onError = [this](const QString &error) {
        auth->showLoadingBox(false);
        qInfo() << "[QuilloAuth] Error verifying phone";
        if (number->retry(error, [this] { checkForValidLoginSMSCode(); }))
            return;
        verifyCodeLoginWarning->show();
    };
    auth->showLoadingBox(true);
    AuthenticationManager::instance()->connectPhone(_phoneAuth, code, {this, onSuccess}, {this, onError});
}

void SmsLogInFlow::_onAccount(const User &user)
{
    // Ends the repeats of loadAccount and takes away their warning before the page changes.
    number->stopRetry();
    auth->showLoadingBox(false);
    if (hasProfile(user))
        return auth->setUIState(UIState::Authenticated);
    auth->navigation->jumpPastLogIn();
    auth->setUIState(UIState::Profile);
}
