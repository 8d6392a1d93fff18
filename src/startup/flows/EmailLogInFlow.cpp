/*
 * Signs a player in with a username and a password. An edit of either field stops a waiting retry,
 * hides the warnings and lights the button once both fields hold text. A tap sends the pair behind
 * the loading box; success moves the UI to Authenticated, while a failure is first offered to
 * _retry, which makes the same tap again, and otherwise shows as a warning.
 */
#include "startup/flows/EmailLogInFlow.h"

#include "core/auth/AuthenticationManager.h"
#include "core/services/AnalyticsManager.h"

EmailLogInFlow::EmailLogInFlow(QuilloAuth *auth)
    : AuthFlow(auth)
{
    for (const InputField *field : {usernameLoginInputField, passwordLoginInputField})
        connect(field, &InputField::textChanged, this, &EmailLogInFlow::CheckIfUsernameAndPasswordInputted);
}

void EmailLogInFlow::onTapSignInEmail()
{
    if (_pressedEmailSignIn)
        return;
    _setPressed(true);
    hideWarnings();
    AuthenticationManager::instance()->signInWithEmail(
        usernameLoginInputField->text().toLower(), passwordLoginInputField->text(),
        {this, &EmailLogInFlow::onSignInEmailSuccess}, {this, &EmailLogInFlow::onLoginError});
    AnalyticsManager::tapButton("onTapEmailSignIn");
}

void EmailLogInFlow::CheckIfUsernameAndPasswordInputted()
{
    // The waiting attempt would read the fields when it runs, and so send a half-typed name or
    // password.
    _retry.stop();
    hideWarnings();
    for (InputField *field : {usernameLoginInputField, passwordLoginInputField})
        field->showCheck(!field->text().isEmpty());
    logInButton->setLit(usernameLoginInputField->isChecked() && passwordLoginInputField->isChecked());
}

void EmailLogInFlow::onPasswordChanged(const QString &address)
{
    usernameLoginInputField->setText(address);
    passwordLoginInputField->setText({});
    hideWarnings();
}

void EmailLogInFlow::onSignInEmailSuccess(const User &user)
{
    qInfo().noquote() << "Signed in.  userId:" << user.userId;
    _retry.stop();
    _setPressed(false);
    auth->setUIState(UIState::Authenticated);
}

void EmailLogInFlow::onLoginError(const QString &error)
{
    qInfo().noquote() << "[QuilloAuth] sign-in failed:" << error;
    // Comes before the retry, whose request is onTapSignInEmail() again: with the flag still set,
    // that call would return at once.
    _setPressed(false);
    if (_retry.retry(error, [this] { onTapSignInEmail(); }))
        return;
    // A refused password is no longer marked as fine; typing brings the mark back.
    passwordLoginInputField->showCheck(false);
    incorrectUsernamePasswordWarning->show();
}

void EmailLogInFlow::_setPressed(bool isPressed)
{
    _pressedEmailSignIn = isPressed;
    auth->showLoadingBox(isPressed);
}
