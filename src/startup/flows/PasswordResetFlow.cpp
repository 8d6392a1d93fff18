/*
 * Resets a forgotten password in two requests: one has a code sent to an address, the other sends
 * the code with the new password. The address of the first is kept in _forgotPasswordEmail for the
 * second. Both share _retry, and success ends on the log-in page and emits passwordChanged with
 * the address.
 */
#include "startup/flows/PasswordResetFlow.h"

#include "core/net/NetworkAPIManager.h"

void PasswordResetFlow::onTapSendForgotPasswordCodeToEmail()
{
    const auto onSent = [this] {
        _retry.stop();
        auth->setUIState(UIState::ResetPassword);
    };
    const auto onError = [this](const QString &error) {
        qInfo() << "[QuilloAuth] onTapSendForgotPasswordCodeToEmail error";
        if (!_retry.retry(error, [this] { onTapSendForgotPasswordCodeToEmail(); }))
            invalidForgotEmailWarning->show();
    };
    hideWarnings();
    // Kept apart from the field, so that the second request names the address that the code went
    // to.
    _forgotPasswordEmail = forgotPasswordEmailInputField->text();
    NetworkAPIManager::forgotPassword({{"authId", _forgotPasswordEmail}, {"requestId", _retry.requestId()}},
                                      {this, onSent}, {this, onError});
}

void PasswordResetFlow::onTapResetPassword()
{
    hideWarnings();
    // Found here, a short password costs no request and leaves the code unused.
    if (forgotPasswordNewPasswordInputField->text().size() < shortestPassword)
        return shortForgotPasswordWarning->show();

    const auto onSuccess = [this] {
        _retry.stop();
        clear();
        auth->setUIState(UIState::LogIn);
        // clear() has emptied the fields by now but leaves _forgotPasswordEmail alone, so the
        // signal still carries the address.
        Q_EMIT passwordChanged(_forgotPasswordEmail);
    };
    const auto onError = [this](const QString &error) {
        qInfo().noquote() << "[QuilloAuth] onTapResetPassword error:" << error;
        if (_retry.retry(error, [this] { onTapResetPassword(); }))
            return;
        (error == "the password is too short" ? shortForgotPasswordWarning : invalidForgotCodeWarning)->show();
    };
    const Json body{
        {"authId", _forgotPasswordEmail},
        {"authToken", forgotPasswordNewPasswordInputField->text()},
        {"emailCode", forgotPasswordCodeInputField->text()},
    };
    NetworkAPIManager::resetPassword(body, {this, onSuccess}, {this, onError});
}

void PasswordResetFlow::clear()
{
    _retry.stop();
    clearFields({forgotPasswordEmailInputField, forgotPasswordCodeInputField, forgotPasswordNewPasswordInputField});
}

void PasswordResetFlow::offerAddress(const QString &address)
{
    // An address that is already typed here is kept; the offered one goes into an empty field,
    // without the spaces around it.
    if (forgotPasswordEmailInputField->text().isEmpty())
        forgotPasswordEmailInputField->setText(address.trimmed());
}
