#include "startup/flows/PasswordResetFlow.h"

#include "core/net/NetworkAPIManager.h"

void PasswordResetFlow::onTapSendForgotPasswordCodeToEmail()
{
    const auto onError = [this] {
        qInfo() << "[QuilloAuth] onTapSendForgotPasswordCodeToEmail error";
        invalidForgotEmailWarning->show();
    };
    hideWarnings();
    _forgotPasswordEmail = forgotPasswordEmailInputField->text();
    NetworkAPIManager::forgotPassword({{"authId", _forgotPasswordEmail}},
                                      {this, [this] { auth->setUIState(UIState::ResetPassword); }}, {this, onError});
}

void PasswordResetFlow::onTapResetPassword()
{
    const auto onSuccess = [this] {
        clear();
        auth->setUIState(UIState::LogIn);
        Q_EMIT passwordChanged();
    };
    const auto onError = [this] {
        qInfo() << "[QuilloAuth] onTapResetPassword error";
        invalidForgotCodeWarning->show();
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
    clearFields({forgotPasswordEmailInputField, forgotPasswordCodeInputField, forgotPasswordNewPasswordInputField});
}
