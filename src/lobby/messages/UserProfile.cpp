#include "lobby/messages/UserProfile.h"

#include "lobby/friends/FriendsManager.h"
#include "lobby/messages/UIMessagesController.h"
#include "lobby/shell/UILobbyController.h"

void UserProfile::init(const User &user)
{
    _userId = user.userId;
    setFullName(user.name);
    setUsername("@" + user.username);
    setUrlPhoto(user.urlPhoto);
    setIsFriend(user.isFriend || FriendsManager::instance()->isFriend(_userId));
    setIsBlockAndRemovePageShown(false);
    UIMessagesController::instance()->showMessages(user);
}

void UserProfile::onTapRemoveFriend()
{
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
