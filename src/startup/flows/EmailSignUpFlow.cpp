/*
 * Makes an account from an address and a password, then has a school address confirmed with a
 * code. Typing starts a debounced check of the field, the results become ticks, and two ticks
 * light the button. A tap signs up, keeps the pair in _signedUp and goes on to the code panel or
 * the profile; those later steps take the address from _signedUp, not from the field. A failed
 * sign-up or code check is first offered to _codeRetry, which runs the same method again, and
 * otherwise shows a warning.
 */
#include "startup/flows/EmailSignUpFlow.h"

#include "core/auth/AuthenticationManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"

// The code is sent without a tap, at every change from this length on: typing 12345 sends 1234 and
// then 12345.
constexpr int shortestCode = 4;

EmailSignUpFlow::EmailSignUpFlow(QuilloAuth *auth)
    : AuthFlow(auth)
{
    connect(authEmailInputField, &InputField::textChanged, this, &EmailSignUpFlow::checkForValidEmail);
    connect(authPasswordField, &InputField::textChanged, this, &EmailSignUpFlow::checkForValidPassword);
    connect(emailVerificationInputField, &InputField::textChanged, this,
            &EmailSignUpFlow::checkForValidEmailVerificationCode);
    // The button follows the ticks and not the text, since the answer about an address comes long
    // after the last key.
    for (const InputField *field : {authEmailInputField, authPasswordField})
        connect(field, &InputField::isCheckedChanged, this, &EmailSignUpFlow::checkIfEmailAndPasswordIsValid);
}

void EmailSignUpFlow::returnKeyEmail()
{
    // Ticks a well-formed address ahead of the debounced check, which takes the tick away again if
    // the address turns out to be taken.
    if (IsEmail(authEmailInputField->text()))
        authEmailInputField->showCheck(true);
}

void EmailSignUpFlow::onTapSignUp()
{
    // The loading box doubles as the guard against a second tap, so each way out of the sign-up
    // has to hide it, or the button stays dead.
    if (auth->isLoadingBoxShown())
        return;
    auth->showLoadingBox(true);
    signUpWarning->hide();
    AnalyticsManager::tapButton("onTapContinueSignUpEmail");

    // Back from the code panel, the account exists already, and asking for it again would be refused.
    const Credentials typed{authEmailInputField->text(), authPasswordField->text()};
    if (typed == _signedUp)
        return onSignUpEmailSuccess();

    const auto onSuccess = [this, typed](const User &user) {
        qInfo().noquote() << "Signed up.  userId:" << user.userId;
        _codeRetry.stop();
        // The pair as it was sent, whatever the fields hold by now. It is set before
        // onSignUpEmailSuccess(), which reads the address from it.
        _signedUp = typed;
        onSignUpEmailSuccess();
    };
    AuthenticationManager::instance()->signUpWithEmail(typed.email, typed.password, {this, onSuccess},
                                                       {this, &EmailSignUpFlow::onEmailError});
}

void EmailSignUpFlow::clear()
{
    clearFields({authEmailInputField, authPasswordField, emailVerificationInputField});
    // Comes after clearFields(), since emptying the field can trigger this check, which would then
    // judge an empty password. The address check passes over an empty field without a warning.
    _passwordCheck.cancel();
    // Otherwise the same pair, typed again, would skip the sign-up request.
    _signedUp = {};
}

void EmailSignUpFlow::checkForValidEmail()
{
    validEmailWarning->hide();
    emailExistsWarning->hide();
    signUpWarning->hide();
    authEmailInputField->showCheck(false);
    _isAskingIfTaken = false;
    _emailRetry.stop();
    _emailCheck.trigger();
    // Comes after trigger(), because it reads whether the check is pending.
    _showChecking();
}

void EmailSignUpFlow::checkingForValidEmail()
{
    const QString email = authEmailInputField->text();
    if (!email.isEmpty() && !IsEmail(email))
        validEmailWarning->show();
    if (email.isEmpty() || !IsEmail(email))
        return _showChecking();
    _isAskingIfTaken = true;
    const auto onAnswer = [this](bool isTaken) {
        _isAskingIfTaken = false;
        _emailRetry.stop();
        emailExistsWarning->setIsShown(isTaken);
        authEmailInputField->showCheck(!isTaken);
        _showChecking();
    };
    const auto onFailed = [this](const QString &error) {
        _isAskingIfTaken = false;
        // The retry reads the field anew. Until it gets an answer the address has no tick, so the
        // button stays unlit.
        _emailRetry.retry(error, [this] { checkingForValidEmail(); });
        _showChecking();
    };
    askIfTaken(authEmailInputField, "authId", email, onAnswer, onFailed);
}

void EmailSignUpFlow::checkForValidPassword()
{
    passwordWarning->hide();
    signUpWarning->hide();
    authPasswordField->showCheck(false);
    _passwordCheck.trigger();
    _showChecking();
}

void EmailSignUpFlow::checkingForValidPassword()
{
    const bool isLongEnough = authPasswordField->text().size() >= shortestPassword;
    passwordWarning->setIsShown(!isLongEnough);
    authPasswordField->showCheck(isLongEnough);
    _showChecking();
}

void EmailSignUpFlow::_showChecking()
{
    // Joined from three sources, so that the end of the password check does not clear the mark
    // while the address is still being asked about.
    signUpContinueButton->setIsChecking(_emailCheck.isPending() || _passwordCheck.isPending() || _isAskingIfTaken);
}

void EmailSignUpFlow::checkIfEmailAndPasswordIsValid()
{
    signUpContinueButton->setLit(authEmailInputField->isChecked() && authPasswordField->isChecked());
}

void EmailSignUpFlow::onSignUpEmailSuccess()
{
    const auto goTo = [this](UIState uiState) {
        auth->showLoadingBox(false);
        auth->setUIState(uiState);
    };
    if (!isEduEmail(_signedUp.email))
        return goTo(UIState::Profile);

    // A code that can't be sent does not hold the player up: the profile comes next, without the
    // code panel.
    const auto skipVerification = [goTo] {
        qInfo() << "[QuilloAuth] requestEmail Error";
        goTo(UIState::Profile);
    };
    NetworkAPIManager::requestEmail(_signedUp.email, {this, [goTo] { goTo(UIState::VerifyEmail); }},
                                    {this, skipVerification});
}

void EmailSignUpFlow::onEmailError(const QString &error)
{
    qInfo().noquote() << "[QuilloAuth] sign-up failed:" << error;
    // Hidden before the retry is set up, because onTapSignUp() returns at once while the box
    // shows.
    auth->showLoadingBox(false);
    if (!_codeRetry.retry(error, [this] { onTapSignUp(); }))
        signUpWarning->show();
}

void EmailSignUpFlow::checkForValidEmailVerificationCode()
{
    const QString code = emailVerificationInputField->text();
    if (code.size() < shortestCode)
        return;

    const auto onSuccess = [this] {
        _codeRetry.stop();
        auth->showLoadingBox(false);
        auth->setUIState(UIState::Profile);
        AnalyticsManager::tapButton("checkForValidEmailVerificationCodeSuccess");
    };
    const auto onError = [this](const QString &error) {
        auth->showLoadingBox(false);
        qInfo() << "[QuilloAuth] Error verifying edu email";
        if (_codeRetry.retry(error, [this] { checkForValidEmailVerificationCode(); }))
            return;
        verifyEmailErrorWarning->show();
        AnalyticsManager::tapButton("checkForValidEmailVerificationCodeError");
    };
    auth->showLoadingBox(true);
    NetworkAPIManager::verifyEmail(_signedUp.email, code, {this, onSuccess}, {this, onError});
}
