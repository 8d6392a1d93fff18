#pragma once

#include "startup/flows/AuthFlow.h"
#include "startup/forms/PhoneNumberEntry.h"

/// Signs in with a code that is sent to a phone number. A number without an account gets one.
class SmsLogInFlow : public AuthFlow
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(PhoneNumberEntry *number MEMBER number CONSTANT)
    ZIB_FORM_CONTROL(InputField, authPhoneLoginVerifyInputField)
    ZIB_FORM_CONTROL(FormWarning, verifyCodeLoginWarning)
    /// The code was right, but the account could not be loaded. The button is then lit, to try that again.
    ZIB_FORM_CONTROL(FormWarning, invalidCodeWarning)
    ZIB_FORM_CONTROL(FormButton, verifyPhoneLoginContinueButton)

public:
    explicit SmsLogInFlow(QuilloAuth *auth);

    PhoneNumberEntry *const number = new PhoneNumberEntry(this,
                                                          {"authCountryCodeLoginInputField", "authPhoneLoginInputField",
                                                           "phoneLoginWarning", "phoneNumberLoginContinueButton"});

    Q_INVOKABLE void onTapContinueLoginPhone();
    Q_INVOKABLE void onTapSendLoginCodeAgain();
    Q_INVOKABLE void loadAccount();
    void clear() override { clearFields({number->numberField, authPhoneLoginVerifyInputField}); }
    /// The session came from a code sent to the phone, so the number is already known.
    bool isSessionFromSms() const { return _isSessionFromSms; }
    /// The account has gone; the next session may come another way.
    void forgetAccount() { _isSessionFromSms = false; }

private:
    void checkForValidLoginSMSCode();
    void _onAccount(const User &user);

    /// The number that the code is for.
    QString _phoneAuth;
    bool _isSessionFromSms = false;
};
