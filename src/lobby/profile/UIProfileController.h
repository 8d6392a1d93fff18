#pragma once

#include "core/net/UnreachableRetry.h"
#include "core/records/User.h"
#include "lobby/common/LatestReply.h"
#include "platform/base/Usernames.h"
#include "ui/behaviour/Debounce.h"

#include <QImage>

/// The player's own profile, and the editor for its username, name and photo.
class UIProfileController : public Component, public Published<UIProfileController>
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum UsernameCheck { Checking, Malformed, Taken, Acceptable };
    Q_ENUM(UsernameCheck)

    ZIB_PROPERTY(QString, profileName, setProfileName)
    ZIB_PROPERTY(QString, profileUsername, setProfileUsername)
    ZIB_PROPERTY(QString, urlPhoto, setUrlPhoto)

    ZIB_PROPERTY(bool, isEditing, setIsEditing, false)
    // What the two fields hold.
    ZIB_PROPERTY(QString, typedUsername, setTypedUsername)
    ZIB_PROPERTY(QString, typedName, setTypedName)
    ZIB_PROPERTY(UsernameCheck, usernameCheck, setUsernameCheck, Checking)
    Q_PROPERTY(bool isNameFit READ isNameFit NOTIFY typedNameChanged)
    /// Hidden characters were taken out of the name as they came.
    ZIB_PROPERTY(bool, hasDroppedHidden, setHasDroppedHidden, false)
    /// Set when the last save was refused or failed, until the next one.
    ZIB_PROPERTY(bool, isSaveFailed, setIsSaveFailed, false)
    /// The username could not be checked, or the profile saved: the backend can't be reached, and it is tried again.
    ZIB_PROPERTY(bool, isUnreachable, setIsUnreachable, false)
    /// Picked and not yet saved; null when there is none.
    ZIB_PROPERTY(QImage, pickedPhoto, setPickedPhoto)
    /// The picture picked last could not be read, or was cut short.
    ZIB_PROPERTY(bool, isPhotoRefused, setIsPhotoRefused, false)
    Q_PROPERTY(bool isImportedPhoto READ isImportedPhoto NOTIFY pickedPhotoChanged)

public:
    explicit UIProfileController(QObject *parent = nullptr);

    bool isImportedPhoto() const { return !_pickedPhoto.isNull(); }
    bool isNameFit() const;

    void fillInProfile();
    /// Shows the profile as the backend has it: the player may have renamed themselves or picked a new photo on another
    /// device. The sheet asks as it comes into view.
    Q_INVOKABLE void reloadProfile();

    Q_INVOKABLE void onTapShowEditProfileGroup(bool isShow);
    Q_INVOKABLE void onTapProfilePhoto();
    Q_INVOKABLE void checkForValidUsername(const QString &text);
    /// What the player has typed as their name.
    Q_INVOKABLE void editName(const QString &text);
    Q_INVOKABLE void onTapUpdateUsernameAndFullname();

private:
    void showUsernameAndFullName();
    void _fillFields(const User &user);
    /// The player's own record from the backend, for `onUser`.
    void _fetchOwn(QObject *owner, const std::function<void(const User &)> &onUser);
    void checkingValidUsername();
    QString _username() const { return usernameAsSaved(_typedUsername); }
    void _onSaveStepDone();
    void _onSaveFailed(const QString &error);

    Debounce _typing;
    LatestReply _existsReply;
    LatestReply _ownReply;
    int _saveStepsLeft = 0;
    UnreachableRetry _retry{this, [this](bool isShown) { setIsUnreachable(isShown); }};
};
