#pragma once

#include "core/net/UnreachableRetry.h"
#include "startup/flows/AuthFlow.h"
#include "ui/behaviour/Debounce.h"

/// An address and a password, checked while they are typed; for a school address, the code that is sent to it.
class EmailSignUpFlow : public AuthFlow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("QuilloAuth owns it.")
    ZIB_FORM_CONTROL(InputField, authEmailInputField)
    ZIB_FORM_CONTROL(FormWarning, validEmailWarning)
    ZIB_FORM_CONTROL(FormWarning, emailExistsWarning)
    ZIB_FORM_CONTROL(InputField, authPasswordField)
    ZIB_FORM_CONTROL(FormWarning, passwordWarning)
    ZIB_FORM_CONTROL(FormWarning, signUpWarning)
    /// The address can't be checked: the backend can't be reached.
    ZIB_FORM_CONTROL(FormWarning, backendUnreachableWarning)
    ZIB_FORM_CONTROL(FormButton, signUpContinueButton)
    ZIB_FORM_CONTROL(InputField, emailVerificationInputField)
    ZIB_FORM_CONTROL(FormWarning, verifyEmailErrorWarning)

public:
    explicit EmailSignUpFlow(QuilloAuth *auth);

    static bool IsEmail(const QString &email) { return email.contains('@') && email.contains('.'); }
    static bool isEduEmail(const QString &email) { return email.contains(".edu"); }

    Q_INVOKABLE void returnKeyEmail();
    Q_INVOKABLE void onTapSignUp();
    void clear() override;

private:
    struct Credentials
    {
        QString email;
        QString password;
        bool operator==(const Credentials &) const = default;
    };

    void checkForValidEmail();
    void checkingForValidEmail();
    void checkForValidPassword();
    void checkingForValidPassword();
    void checkIfEmailAndPasswordIsValid();
    void onSignUpEmailSuccess();
    void onEmailError(const QString &error);
    void checkForValidEmailVerificationCode();
    /// Tells the continue button whether a check is still to come, for an Enter that is pressed meanwhile.
    void _showChecking();

    Debounce _emailCheck{this, typingPause, {this, &EmailSignUpFlow::checkingForValidEmail}};
    Debounce _passwordCheck{this, typingPause, {this, &EmailSignUpFlow::checkingForValidPassword}};
    /// The account that this page has made.
    Credentials _signedUp;
    bool _isAskingIfTaken = false;
    UnreachableRetry _emailRetry{this, backendUnreachableWarning->shower()};
    /// For the account itself and for its code.
    UnreachableRetry _codeRetry{this, backendUnreachableWarning->shower()};
};
