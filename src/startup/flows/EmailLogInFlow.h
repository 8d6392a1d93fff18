/*
 * Declares the log-in page, which sends one sign-in at a time and keeps one retry for when the
 * backend can't be reached.
 */
#pragma once

#include "core/net/UnreachableRetry.h"
#include "startup/flows/AuthFlow.h"

class EmailLogInFlow : public AuthFlow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("QuilloAuth owns it.")
    ZIB_FORM_CONTROL(InputField, usernameLoginInputField)
    ZIB_FORM_CONTROL(InputField, passwordLoginInputField)
    ZIB_FORM_CONTROL(FormWarning, incorrectUsernamePasswordWarning)
    ZIB_FORM_CONTROL(FormWarning, logInUnreachableWarning)
    ZIB_FORM_CONTROL(FormButton, logInButton)

public:
    explicit EmailLogInFlow(QuilloAuth *auth);

    Q_INVOKABLE void onTapSignInEmail();
    void clear() override { clearFields({usernameLoginInputField, passwordLoginInputField}); }
    /// After a reset, the page waits for the new password.
    void onPasswordChanged(const QString &address);

private:
    void CheckIfUsernameAndPasswordInputted();
    void onSignInEmailSuccess(const User &user);
    void onLoginError(const QString &error);
    void _setPressed(bool isPressed);

    // True from the tap until its answer. It changes through _setPressed(), which keeps the
    // loading box in step with it.
    bool _pressedEmailSignIn = false;
    // Has to stay below the form controls: its initializer uses logInUnreachableWarning, and
    // members are initialized in the order of their declaration.
    UnreachableRetry _retry{this, logInUnreachableWarning->shower()};
};
