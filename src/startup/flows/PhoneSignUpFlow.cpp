#include "startup/flows/PhoneSignUpFlow.h"

#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"

constexpr int codeLength = 4;

PhoneSignUpFlow::PhoneSignUpFlow(QuilloAuth *auth)
    : AuthFlow(auth)
{
    connect(authPhoneVerifyInputField, &InputField::textChanged, this, &PhoneSignUpFlow::checkForValidCode);
}

void PhoneSignUpFlow::onTapContinuePhone()
{
    auth->setUIState(UIState::PhoneVerify);
    onTapSendCodeAgain();
    AnalyticsManager::tapButton("onTapContinuePhone");
}

void PhoneSignUpFlow::onTapSendCodeAgain()
{
    hideWarnings();
    const QString phone = number->phone();
    NetworkAPIManager::setPhone(phone, {this, [this, phone] { number->onCodeSent(phone); }},
                                {number, &PhoneNumberEntry::onCodeNotSent});
}

void PhoneSignUpFlow::clear()
{
    clearFields({number->numberField, authPhoneVerifyInputField});
    setIsVerified(false);
}

void PhoneSignUpFlow::checkForValidCode()
{
    hideWarnings();
    const QString code = authPhoneVerifyInputField->text();
    if (code.size() < codeLength)
        return;

    const auto onSuccess = [this] {
        auth->showLoadingBox(false);
        setIsVerified(true);
        auth->setUIState(UIState::Contacts);
        AnalyticsManager::tapButton("checkForValidCodeSuccess");
    };
    const auto onError = [this] {
        auth->showLoadingBox(false);
        qInfo() << "[QuilloAuth] Error verifying phone";
        verifyCodeWarning->show();
        AnalyticsManager::tapButton("checkForValidCodeError");
    };
    auth->showLoadingBox(true);
    NetworkAPIManager::verifyPhone(code, {this, onSuccess}, {this, onError});
}
