/*
 * Shows the player's own profile and runs its editor, from typing through checking to saving. What
 * is shown comes from the signed-in user in AuthenticationManager, which replies and events update
 * before `fillInProfile` copies it to the properties. The editor's fields are separate: the
 * username passes through a delayed check, and a save goes ahead only once that says Acceptable
 * and the name is fit. Names and photo are saved by separate requests, counted in
 * `_saveStepsLeft`.
 */
#include "lobby/profile/UIProfileController.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/ProfilePhotoUpload.h"
#include "lobby/common/LogFailure.h"
#include "lobby/shell/UILobbyController.h"
#include "platform/base/Names.h"
#include "platform/base/Usernames.h"
#include "platform/phone/PhotoAlbum.h"

namespace {

void showLoading(bool isShown)
{
    UILobbyController::instance()->enableLoadingBoxOverlayCanvas(isShown, "loading");
}

} // namespace

// The setting is divided by 1000.0 and not 1000, so that a fraction survives: 500 becomes 0.5.
UIProfileController::UIProfileController(QObject *parent)
    : Component(parent)
    , _typing(this, Config::INTERVAL_INPUT_CHANGE / 1000.0, {this, &UIProfileController::checkingValidUsername})
{
    // Refreshes the profile but not the editor's fields, so a change from elsewhere does not
    // overwrite what the player is typing.
    EventManager::instance()->eventProfile.addListener(this, [this](const EventData &event) {
        const User user(event.data);
        if (user.userId != AuthenticationManager::user().userId)
            return;
        AuthenticationManager::takeNames(user);
        AuthenticationManager::takePhoto(user);
        fillInProfile();
    });
}

void UIProfileController::fillInProfile()
{
    setProfileName(tr("Hi %1!").arg(AuthenticationManager::user().name));
    setProfileUsername("@" + AuthenticationManager::user().username);
    setUrlPhoto(AuthenticationManager::user().urlPhoto);
}

void UIProfileController::reloadProfile()
{
    // The known values are shown at once, and again when the backend has answered.
    fillInProfile();
    const auto onUser = [this](const User &user) {
        AuthenticationManager::takeNames(user);
        AuthenticationManager::takePhoto(user);
        fillInProfile();
    };
    _fetchOwn(_ownReply.renew(), onUser);
}

void UIProfileController::_fetchOwn(QObject *owner, const std::function<void(const User &)> &onUser)
{
    NetworkAPIManager::getUser({{"userId", AuthenticationManager::user().userId}}, {owner, onUser},
                               logFailure(owner, "[UIProfileController] getUser error:"));
}

void UIProfileController::onTapShowEditProfileGroup(bool isShow)
{
    setIsEditing(isShow);
    setIsSaveFailed(false);
    if (isShow)
        showUsernameAndFullName();
}

void UIProfileController::showUsernameAndFullName()
{
    _fillFields(AuthenticationManager::user());
    // The fields are captured after the first fill, in the form they are held in. If the player
    // has changed "ana" to "anab" by the time the reply comes, the reply is ignored and the typing
    // stays.
    const auto onUser = [this, username = typedUsername(), name = typedName()](const User &user) {
        const bool hasTyped = typedUsername() != username || typedName() != name;
        if (!hasTyped)
            _fillFields(user);
    };
    _fetchOwn(this, onUser);
}

void UIProfileController::_fillFields(const User &user)
{
    setHasDroppedHidden(false);
    setTypedName(user.name);
    // Going through the check restarts it for the new text; the player's own username then comes
    // out Acceptable without a request.
    checkForValidUsername(user.username);
}

void UIProfileController::onTapProfilePhoto()
{
    // The earlier pick goes before the album opens, so leaving the album without a choice leaves
    // no photo to save.
    setPickedPhoto({});
    setIsPhotoRefused(false);
    const auto onPicked = [this](PhotoAlbum::PickResult result, const QImage &photo) {
        setIsPhotoRefused(result == PhotoAlbum::PickResult::Failed);
        if (result == PhotoAlbum::PickResult::Selected)
            setPickedPhoto(photo);
    };
    PhotoAlbum::instance()->pickImage(Config::PROFILE_IMAGE_SCALE_FACTOR, {this, onPicked});
}

void UIProfileController::checkForValidUsername(const QString &text)
{
    // Shown as it will be saved.
    setTypedUsername(usernameAsSaved(text));
    // When the text was altered, the field still holds it as typed and must read the property
    // again, even if that kept its value.
    if (text != typedUsername())
        Q_EMIT typedUsernameChanged();
    // Checking blocks a save from the first keystroke, not just from when the delay ends. The
    // earlier request is cancelled so that its answer is not taken for the new text.
    setUsernameCheck(Checking);
    _existsReply.cancel();
    _typing.trigger();
}

// Settles what it can without the backend: first the player's own username, then the form. The
// test for an empty field keeps it from matching an account whose username is empty.
void UIProfileController::checkingValidUsername()
{
    // An account from before the rule keeps its username, and may still change the rest.
    if (!_username().isEmpty() && _username() == usernameAsSaved(AuthenticationManager::user().username))
        return setUsernameCheck(Acceptable);
    if (!isUsername(_username()))
        return setUsernameCheck(Malformed);

    const auto onAnswer = [this](bool isTaken) {
        _retry.stop();
        setUsernameCheck(isTaken ? Taken : Acceptable);
    };
    // A retry runs the whole check again and so reads the username as it is by then.
    const auto onError = [this](const QString &error) { _retry.retry(error, [this] { checkingValidUsername(); }); };
    QObject *owner = _existsReply.renew();
    NetworkAPIManager::isUserExists({{"username", _username()}}, {owner, onAnswer}, {owner, onError});
}

void UIProfileController::editName(const QString &text)
{
    const QString readable = Names::withoutHidden(text);
    // It stays said while the player types on, or they would miss it, until they empty the field or replace the name.
    const bool typesOn = !readable.isEmpty() && !Names::replaces(typedName(), readable);
    // A hidden character in the text sets this at once. On the next keystroke the text is clean,
    // and the notice stays only if it was set already and the player is typing on. `typesOn`
    // compares with the old name, so it has to be worked out before `setTypedName`.
    setHasDroppedHidden(readable != text || (hasDroppedHidden() && typesOn));
    // Shown as it will be saved.
    const QString kept = Names::composed(readable);
    setTypedName(kept);
    // The field still holds the text as typed, and must hear of the name even when it has not changed.
    if (kept != text)
        Q_EMIT typedNameChanged();
}

bool UIProfileController::isNameFit() const
{
    return Names::isFit(typedName());
}

void UIProfileController::onTapUpdateUsernameAndFullname()
{
    if (usernameCheck() != Acceptable || !isNameFit())
        return;
    setIsSaveFailed(false);
    _retry.stop();
    _ownReply.cancel(); // a reload sent before the save would bring back what it replaces
    showLoading(true);
    // Set before either request goes out, since their replies count it down.
    _saveStepsLeft = isImportedPhoto() ? 2 : 1;

    const auto onNames = [this](const User &user) {
        AuthenticationManager::takeNames(user);
        _onSaveStepDone();
    };
    NetworkAPIManager::setUser({{"username", _username()}, {"name", typedName()}}, {this, onNames},
                               {this, &UIProfileController::_onSaveFailed});
    if (!isImportedPhoto())
        return;

    // Clearing the photo once it is saved means that a retry after the names failed has one step
    // and does not upload it again.
    const auto onPhoto = [this](const User &user) {
        AuthenticationManager::takePhoto(user);
        setPickedPhoto({});
        _onSaveStepDone();
    };
    ProfilePhotoUpload::send(pickedPhoto(), {this, onPhoto}, {this, &UIProfileController::_onSaveFailed});
}

void UIProfileController::_onSaveStepDone()
{
    fillInProfile();
    // With a photo, the first reply takes 2 to 1 and the editor stays open; the second takes it to
    // 0 and closes it.
    if (--_saveStepsLeft > 0)
        return;
    showLoading(false);
    setIsEditing(false);
}

void UIProfileController::_onSaveFailed(const QString &error)
{
    qInfo().noquote() << "[UIProfileController] save error:" << error;
    // A later save sends a later photo, and speaks for itself.
    if (error == ProfilePhotoUpload::replaced)
        return;
    showLoading(false);
    // Both steps may fail: the save is tried again once, as a whole.
    _saveStepsLeft = 0;
    // While the retry takes care of the error, the save is not marked as failed.
    if (_retry.retry(error, [this] { onTapUpdateUsernameAndFullname(); }))
        return;
    // Someone else took the name between its check and the save.
    if (error == "the username is taken")
        return setUsernameCheck(Taken);
    setIsSaveFailed(true);
}
