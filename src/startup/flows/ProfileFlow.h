#pragma once

#include "core/net/UnreachableRetry.h"
#include "platform/base/Names.h"
#include "platform/base/Usernames.h"
#include "platform/phone/PhotoAlbum.h"
#include "startup/flows/AuthFlow.h"
#include "ui/behaviour/Debounce.h"

/// The page that completes every new account: a username, a name, an age of at least 13, and perhaps a photo.
class ProfileFlow : public AuthFlow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("QuilloAuth owns it.")
    ZIB_FORM_CONTROL(InputField, authUsernameInputField)
    ZIB_FORM_CONTROL(FormWarning, usernameWarning)
    ZIB_FORM_CONTROL(FormWarning, usernameFormWarning)
    /// The username can't be checked: the backend can't be reached.
    ZIB_FORM_CONTROL(FormWarning, backendUnreachableWarning)
    ZIB_FORM_CONTROL(InputField, authFullNameInputField)
    ZIB_FORM_CONTROL(FormWarning, fullNameWarning)
    /// Hidden characters were taken out of the name as they came.
    ZIB_FORM_CONTROL(FormWarning, fullNameHiddenWarning)
    /// Its tick shows once the age is confirmed, by typing it or with the toggle.
    ZIB_FORM_CONTROL(InputField, authAgeInputField)
    ZIB_FORM_CONTROL(FormWarning, ageWarning)
    ZIB_FORM_CONTROL(FormWarning, ageNumberWarning)
    ZIB_FORM_CONTROL(FormWarning, photoWarning)
    /// The picture that shows is not saved yet: it is sent again once the backend answers.
    ZIB_FORM_CONTROL(FormWarning, photoUnreachableWarning)
    ZIB_FORM_CONTROL(FormWarning, saveWarning)
    ZIB_FORM_CONTROL(FormWarning, saveUnreachableWarning)
    ZIB_FORM_CONTROL(FormButton, profileContinueButton)
    ZIB_PROPERTY(QImage, profileImage, setProfileImage)
    /// The sign-up must not end meanwhile, since a failed save comes back to this page.
    ZIB_PROPERTY(bool, isSaving, setIsSaving, false)

public:
    explicit ProfileFlow(QuilloAuth *auth);

    static bool IsUsername(const QString &username) { return isUsername(username); }
    static bool IsFullName(const QString &fullName) { return Names::isFit(fullName); }

    QString username() const { return usernameAsSaved(authUsernameInputField->text()); }

    Q_INVOKABLE void checkToggleAge(bool isOn);
    Q_INVOKABLE void onTapContinueAge() { auth->setUIState(UIState::Profile); }
    Q_INVOKABLE void onTapContinueProfile();
    Q_INVOKABLE void onTapProfilePhoto();
    void clear() override;

private:
    void checkForValidUsername();
    void checkingValidUsername();
    void checkForValidFullName();
    void checkForValidAge();
    void checkIfProfileComplete();
    void setUserProfile();
    void _onSaveFailed(const QString &error);
    void onPickImage(PhotoAlbum::PickResult reason, const QImage &picture);
    void _sendPhoto(const QImage &picture);

    bool _isDropping = false;
    QString _lastFullName; // as the field held it, to tell a name replaced from one typed on
    Debounce _usernameCheck{this, typingPause, {this, &ProfileFlow::checkingValidUsername}};
    UnreachableRetry _usernameRetry{this, backendUnreachableWarning->shower()};
    UnreachableRetry _saveRetry{this, saveUnreachableWarning->shower()};
    UnreachableRetry _photoRetry{this, photoUnreachableWarning->shower()};
};
