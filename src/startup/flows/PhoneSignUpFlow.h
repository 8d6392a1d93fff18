#pragma once

#include "startup/flows/AuthFlow.h"
#include "startup/forms/PhoneNumberEntry.h"

/// Ties a phone number to the new account.
class PhoneSignUpFlow : public AuthFlow
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(PhoneNumberEntry *number MEMBER number CONSTANT)
    ZIB_FORM_CONTROL(InputField, authPhoneVerifyInputField)
    ZIB_FORM_CONTROL(FormWarning, verifyCodeWarning)
    /// The account has a phone number: it was added here, or the player signed in with it.
    ZIB_PROPERTY(bool, hasPhone, setHasPhone, false)

public:
    explicit PhoneSignUpFlow(QuilloAuth *auth);

    PhoneNumberEntry *const number = new PhoneNumberEntry(
        this, {"authPhoneCountryCodeField", "authPhoneInputField", "phoneWarning", "phoneNumberContinueButton"});

    Q_INVOKABLE void onTapContinuePhone();
    Q_INVOKABLE void onTapSendCodeAgain();
    void clear() override;

private:
    void checkForValidCode();
};
