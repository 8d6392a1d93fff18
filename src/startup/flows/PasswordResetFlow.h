#pragma once

#include "core/net/UnreachableRetry.h"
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
    ZIB_FORM_CONTROL(FormWarning, shortForgotPasswordWarning)
    /// On either panel: the backend can't be reached, and the request is made again by itself.
    ZIB_FORM_CONTROL(FormWarning, backendUnreachableWarning)

public:
    using AuthFlow::AuthFlow;

    Q_INVOKABLE void onTapSendForgotPasswordCodeToEmail();
    Q_INVOKABLE void onTapResetPassword();
    void clear() override;
    /// Spares typing an address that the log-in page already holds.
    void offerAddress(const QString &address);

Q_SIGNALS:
    void passwordChanged(const QString &address);

private:
    QString _forgotPasswordEmail;
    UnreachableRetry _retry{this, backendUnreachableWarning->shower()};
};
