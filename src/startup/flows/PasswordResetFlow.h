#pragma once

#include "startup/flows/AuthFlow.h"

/// The two panels of a forgotten password: the address to send a code to, then the code and a new password.
class PasswordResetFlow : public AuthFlow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("QuilloAuth owns it.")
    ZIB_FORM_CONTROL(InputField, forgotPasswordEmailInputField)
    ZIB_FORM_CONTROL(FormWarning, invalidForgotEmailWarning)
    ZIB_FORM_CONTROL(InputField, forgotPasswordCodeInputField)
    ZIB_FORM_CONTROL(InputField, forgotPasswordNewPasswordInputField)
    ZIB_FORM_CONTROL(FormWarning, invalidForgotCodeWarning)

public:
    using AuthFlow::AuthFlow;

    Q_INVOKABLE void onTapSendForgotPasswordCodeToEmail();
    Q_INVOKABLE void onTapResetPassword();
    void clear() override;

Q_SIGNALS:
    void passwordChanged();

private:
    QString _forgotPasswordEmail;
};
