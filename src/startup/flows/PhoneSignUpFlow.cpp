/*
 * Sends a code to a phone number and verifies what the player types back. The number, its retry
 * and the handling of a code that was not sent belong to the PhoneNumberEntry; this flow adds the
 * loading box and the changes of page. A verified code sets hasPhone and leads to the contacts.
 */
#include "startup/flows/PhoneSignUpFlow.h"

#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"

// Three characters send nothing; the fourth sends the code without a tap.
constexpr int codeLength = 4;

PhoneSignUpFlow::PhoneSignUpFlow(QuilloAuth *auth)
    : AuthFlow(auth)
{
    connect(authPhoneVerifyInputField, &InputField::textChanged, this, &PhoneSignUpFlow::checkForValidCode);
}

// The code page waits for the backend, since a number that it refuses has to be mended on this one.
void PhoneSignUpFlow::onTapContinuePhone()
{
    if (auth->isLoadingBoxShown())
        return;
    const QString phone = number->phone();
    const auto onSent = [this] {
        auth->showLoadingBox(false);
        auth->setUIState(UIState::PhoneVerify);
        number->onCodeSent();
    };
    const auto onError = [this](const QString &error) {
        // Has to come before onCodeNotSent(), which is handed this same method to run again: it
        // returns at once while the box shows.
        auth->showLoadingBox(false);
        number->onCodeNotSent(error, [this] { onTapContinuePhone(); });
    };
    hideWarnings();
    auth->showLoadingBox(true);
    NetworkAPIManager::setPhone(phone, {this, onSent}, {this, onError});
    AnalyticsManager::tapButton("onTapContinuePhone");
}

// A new code makes the one typed so far useless.
void PhoneSignUpFlow::onTapSendCodeAgain()
{
    // Emptying the field can run checkForValidCode(), which then hides the warnings and stops
    // there, as 0 is less than 4.
    clearFields({authPhoneVerifyInputField});
    const QString phone = number->phone();
    const auto onError
        = [this](const QString &error) { number->onCodeNotSent(error, [this] { onTapSendCodeAgain(); }); };
    NetworkAPIManager::setPhone(phone, {this, [this] { number->onCodeSent(); }}, {this, onError});
}

void PhoneSignUpFlow::clear()
{
    clearFields({number->numberField, authPhoneVerifyInputField});
    setHasPhone(false);
}

void PhoneSignUpFlow::checkForValidCode()
{
    hideWarnings();
    const QString code = authPhoneVerifyInputField->text();
    if (code.size() < codeLength)
        return;

    const auto onSuccess = [this] {
        // Verification uses the retry that number holds, as this flow has none of its own.
        number->stopRetry();
        auth->showLoadingBox(false);
        setHasPhone(true);
        auth->setUIState(UIState::Contacts);
        AnalyticsManager::tapButton("checkForValidCodeSuccess");
    };
    const auto onError = [this](const QString &error) {
        auth->showLoadingBox(false);
        qInfo() << "[QuilloAuth] Error verifying phone";
        // The repeated call reads the field again, so it sends the code as it stands then. A
        // failure that the retry does not take is shown as a wrong code.
        if (number->retry(error, [this] { checkForValidCode(); }))
            return;
        verifyCodeWarning->show();
        AnalyticsManager::tapButton("checkForValidCodeError");
    };
    auth->showLoadingBox(true);
    NetworkAPIManager::verifyPhone(code, {this, onSuccess}, {this, onError});
}
