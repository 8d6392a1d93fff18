/*
 * Collects the username, name, age and photo of a new account and saves them. Each edit is checked
 * and ends in a tick or a warning, and three ticks light the button. The save moves on to the
 * contacts without waiting for its answer, and a failure brings the player back to this page. The
 * photo goes its own way: it is sent as soon as it is picked, with a retry of its own.
 */
#include "startup/flows/ProfileFlow.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/ProfilePhotoUpload.h"
#include "core/services/AnalyticsManager.h"
#include "core/util/TimeUtil.h"
#include "startup/AuthNavigation.h"
#include "startup/flows/SmsLogInFlow.h"

#include <QDateTime>

namespace {

// Both limits are themselves allowed: 13 and 120 get the tick.
constexpr int youngestAge = 13;
constexpr int oldestAge = 120;

/// The backend keeps seven decimal places of seconds.
QString timeStamp()
{
    // The format gives three decimal places and the four zeros make seven: 5 seconds and 42
    // milliseconds end in "05.0420000Z". The Z holds because the time is taken as UTC.
    return QDateTime::fromMSecsSinceEpoch(TimeUtil::Current(), Qt::UTC).toString("yyyy-MM-ddTHH:mm:ss.zzz") + "0000Z";
}

} // namespace

ProfileFlow::ProfileFlow(QuilloAuth *auth)
    : AuthFlow(auth)
{
    connect(authUsernameInputField, &InputField::textChanged, this, &ProfileFlow::checkForValidUsername);
    connect(authFullNameInputField, &InputField::textChanged, this, &ProfileFlow::checkForValidFullName);
    connect(authAgeInputField, &InputField::textChanged, this, &ProfileFlow::checkForValidAge);
    for (const InputField *field : {authUsernameInputField, authFullNameInputField, authAgeInputField})
        connect(field, &InputField::isCheckedChanged, this, &ProfileFlow::checkIfProfileComplete);
}

void ProfileFlow::checkToggleAge(bool isOn)
{
    // Ticks the field whatever its text is; the next edit judges the text anew.
    authAgeInputField->showCheck(isOn);
}

void ProfileFlow::onTapContinueProfile()
{
    setUserProfile();
    AnalyticsManager::tapButton("onTapContinueProfile");
}

void ProfileFlow::onTapProfilePhoto()
{
    PhotoAlbum::instance()->pickImage(Config::PROFILE_IMAGE_SCALE_FACTOR, {this, &ProfileFlow::onPickImage});
}

void ProfileFlow::clear()
{
    clearFields({authUsernameInputField, authFullNameInputField, authAgeInputField});
    // A tick that came from the toggle needs no text in the field, so it is taken away here by
    // itself.
    checkToggleAge(false);
    setProfileImage({});
}

// Text that differs from its saved form is replaced, and the change of text runs this method a
// second time; that run finds no difference and goes on to the check. This ends because
// usernameAsSaved() is expected to leave its own result as it is.
void ProfileFlow::checkForValidUsername()
{
    // Shown as it will be saved.
    if (const QString &typed = authUsernameInputField->text(); typed != usernameAsSaved(typed))
        return authUsernameInputField->setText(usernameAsSaved(typed)); // which checks it again
    usernameWarning->hide();
    usernameFormWarning->hide();
    authUsernameInputField->showCheck(false);
    _usernameRetry.stop();
    _usernameCheck.trigger();
    // Stays on until checkingValidUsername() ends, so each way out of that method has to turn it
    // off.
    profileContinueButton->setIsChecking(true);
}

void ProfileFlow::checkingValidUsername()
{
    if (!IsUsername(username())) {
        // An empty field is no mistake yet: it gets no tick, but no warning either.
        usernameFormWarning->setIsShown(!username().isEmpty());
        profileContinueButton->setIsChecking(false);
        return;
    }
    const auto onAnswer = [this](bool isTaken) {
        _usernameRetry.stop();
        usernameWarning->setIsShown(isTaken);
        authUsernameInputField->showCheck(!isTaken);
        profileContinueButton->setIsChecking(false);
    };
    const auto onFailed = [this](const QString &error) {
        _usernameRetry.retry(error, [this] { checkingValidUsername(); });
        profileContinueButton->setIsChecking(false);
    };
    askIfTaken(authUsernameInputField, "username", username(), onAnswer, onFailed);
}

void ProfileFlow::checkForValidFullName()
{
    const QString name = authFullNameInputField->text();
    if (const QString readable = Names::withoutHidden(name); readable != name) {
        // setText() runs this method again before it returns. The flag keeps that inner run from
        // hiding a fullNameHiddenWarning that is already up and is about to be shown again.
        _isDropping = true;
        authFullNameInputField->setText(readable); // which checks it again
        _isDropping = false;
        // The inner run may have shown this one, as the other warning was perhaps not up yet.
        fullNameWarning->hide();
        fullNameHiddenWarning->show();
        return;
    }
    // Shown as it will be saved, with no word: it looks the same.
    if (const QString kept = Names::composed(name); kept != name)
        return authFullNameInputField->setText(kept); // which checks it again
    // It stays said while the player types on, or they would miss it, until they empty the field or replace the name.
    if ((name.isEmpty() || Names::replaces(_lastFullName, name)) && !_isDropping)
        fullNameHiddenWarning->hide();
    // Set after the comparison above, which needs the text from before this edit. Runs that
    // rewrite the field return earlier, so what is kept here is the cleaned and composed name.
    _lastFullName = name;
    // While the hidden characters are being reported, an unfit name gets no second warning, but
    // the tick is still withheld.
    fullNameWarning->setIsShown(!name.isEmpty() && !IsFullName(name) && !fullNameHiddenWarning->isShown());
    authFullNameInputField->showCheck(IsFullName(name));
}

void ProfileFlow::checkForValidAge()
{
    const QString &text = authAgeInputField->text();
    bool isNumber = false;
    const int age = text.toInt(&isNumber);
    // 121 and "12a" get ageNumberWarning, while 12 is believable and gets ageWarning instead. An
    // empty text is no number, so it gets neither warning and no tick.
    const bool isBelievable = isNumber && age <= oldestAge;
    ageNumberWarning->setIsShown(!text.isEmpty() && !isBelievable);
    ageWarning->setIsShown(isNumber && age < youngestAge);
    // An emptied field takes the toggle's tick with it too: the toggle shows that same tick.
    authAgeInputField->showCheck(isBelievable && age >= youngestAge);
}

void ProfileFlow::checkIfProfileComplete()
{
    profileContinueButton->setLit(authUsernameInputField->isChecked() && authFullNameInputField->isChecked()
                                  && authAgeInputField->isChecked());
}

void ProfileFlow::setUserProfile()
{
    if (auth->smsLogIn->isSessionFromSms())
        auth->navigation->activateJumpToPage();
    // Shown before the save is even sent; _onSaveFailed() is what undoes it.
    auth->setUIState(UIState::Contacts);

    const Json body{
        {"userId", AuthenticationManager::user().userId},
        {"username", username()},
        {"age", authAgeInputField->text()},
        {"ageTimeStamp", timeStamp()},
        {"name", authFullNameInputField->text()},
    };
    const auto onSuccess = [this] {
        qInfo() << "setUser: success";
        _saveRetry.stop();
        setIsSaving(false);
    };
    saveWarning->hide();
    setIsSaving(true);
    NetworkAPIManager::setUser(body, {this, onSuccess}, {this, &ProfileFlow::_onSaveFailed});
}

namespace {
// Has to match the error text word for word, or a taken name falls through to the general
// saveWarning.
const QString usernameTaken = QStringLiteral("the username is taken");
} // namespace

void ProfileFlow::_onSaveFailed(const QString &error)
{
    qInfo().noquote() << "error:" << error;
    setIsSaving(false);
    // Goes back even when a retry follows, as the warnings are on this page. The retry calls
    // setUserProfile(), which moves on to the contacts again.
    auth->setUIState(UIState::Profile);
    if (_saveRetry.retry(error, [this] { setUserProfile(); }))
        return;
    // Someone else took the name between its check and the save.
    if (error == usernameTaken) {
        // Without the tick the button goes dark, until another username passes its check.
        authUsernameInputField->showCheck(false);
        return usernameWarning->show();
    }
    saveWarning->show();
}

void ProfileFlow::onPickImage(PhotoAlbum::PickResult reason, const QImage &picture)
{
    qInfo() << "[QuilloAuth] onPickImage" << int(reason) << picture.size();
    // Any other result also takes down the warning of an earlier attempt. With no picture the
    // method then ends, and the photo chosen before stays.
    photoWarning->setIsShown(reason == PhotoAlbum::PickResult::Failed);
    if (picture.isNull())
        return;

    setProfileImage(picture);
    // A waiting retry would be for the picture that was just replaced.
    _photoRetry.stop();
    _sendPhoto(picture);
}

void ProfileFlow::_sendPhoto(const QImage &picture)
{
    const auto onSaved = [this, picture] {
        qInfo() << "[QuilloAuth] successfully setUser onPickImage";
        // An upload of an older picture may finish late, and must not stop the retry of the one
        // that shows.
        if (profileImage() == picture)
            _photoRetry.stop();
    };
    const auto onError = [this, picture](const QString &error) {
        qInfo().noquote() << "[QuilloAuth] error setUser onPickImage:" << error;
        // Only the picture that shows is worth sending again.
        if (profileImage() != picture)
            return;
        if (!_photoRetry.retry(error, [this, picture] { _sendPhoto(picture); }))
            photoWarning->show();
    };
    ProfilePhotoUpload::send(picture, {this, onSaved}, {this, onError});
}
