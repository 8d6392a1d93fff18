/*
 * Fills another user's card and keeps it current while events arrive. `init` stores the id and the
 * record, then hands the user to UIMessagesController for the conversation below. The invite and
 * block listeners compare their event with that id, so news about somebody else changes nothing.
 */
#include "lobby/messages/UserProfile.h"

#include "core/events/EventManager.h"
#include "core/records/PersonChange.h"
#include "lobby/friends/FriendsManager.h"
#include "lobby/messages/UIMessagesController.h"
#include "lobby/shell/UILobbyController.h"

UserProfile::UserProfile(QObject *parent)
    : Component(parent)
{
    // The card follows what the player's other devices, or the other player, did.
    EventManager *bus = EventManager::instance();
    bus->eventInvite.addListener(this, [this](const EventData &event) {
        const QString state = Parser::getString(event.data, "state");
        // Any other state leaves `isFriend` as it was.
        if (Parser::getString(event.data, "userId") == _userId && (state == "friend" || state == "unfriend"))
            setIsFriend(state == "friend");
    });
    bus->eventPerson.addListener(this, [this](const EventData &event) {
        // The change is made in `_shown` itself, so `_show` has only to pass the result on to the
        // properties.
        if (PersonChange(event).applyTo(_shown))
            _show(_shown);
    });
    // A block made here closes the card as it is asked; one from elsewhere comes with no state.
    bus->eventBlock.addListener(this, [this](const EventData &event) {
        // `_userId` stays set after the card closes, hence the check that one is open.
        if (Parser::getString(event.data, "blockUserId") == _userId && Parser::getString(event.data, "state").isEmpty()
            && UIMessagesController::instance()->isOpen())
            _close();
    });
}

void UserProfile::init(const User &user)
{
    _userId = user.userId;
    _show(user);
    setIsFriend(user.isFriend || FriendsManager::instance()->isFriend(_userId));
    setIsBlockAndRemovePageShown(false);
    UIMessagesController::instance()->showMessages(user);
}

void UserProfile::_show(const User &user)
{
    _shown = user;
    setFullName(user.name);
    setUsername("@" + user.username);
    setUrlPhoto(user.urlPhoto);
}

void UserProfile::onTapRemoveFriend()
{
    // Closing does not clear `_userId`, so the next call still knows whom to remove.
    _close();
    FriendsManager::instance()->removeFriend(_userId);
}

void UserProfile::onTapBlockUser()
{
    _close();
    FriendsManager::instance()->blockUser(_userId);
}

void UserProfile::_close()
{
    UILobbyController::instance()->onTapCloseUserProfile();
    setIsBlockAndRemovePageShown(false);
}
