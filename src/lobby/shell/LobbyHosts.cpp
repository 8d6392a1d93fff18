/*
 * Passes the calls of sign-in, start-up, the room and the games on to the lobby's controllers,
 * which it looks up through instance() at each call. It holds no state of its own, so an answer
 * such as isRoomFullShown() is the controller's at that moment. Most calls go straight through.
 * Two do more: a game's start may close both sheets, and a game's tip is renumbered on its way.
 */
#include "lobby/shell/LobbyHosts.h"

#include "lobby/clubs/RoomsManager.h"
#include "lobby/friends/FriendsManager.h"
#include "lobby/links/ShareManager.h"
#include "lobby/profile/UIProfileController.h"
#include "lobby/prompts/UIRatingsController.h"
#include "lobby/prompts/UIToolTipsController.h"
#include "lobby/shell/UILobbyController.h"

// Reaches further than the friends list: forgetAccount() also has the rooms, the college menu and
// the messages forget the account, then signals the scene.
void LobbyHosts::clearFriendsList()
{
    UILobbyController::instance()->forgetAccount();
}

void LobbyHosts::showLobbyCanvas(bool isShown)
{
    UILobbyController::instance()->setIsShown(isShown);
}

void LobbyHosts::initRooms()
{
    RoomsManager::instance()->init();
}

// Loading does not promise a sheet: once the list has come, the lobby still checks that the player
// is alone and has video.
void LobbyHosts::loadFriendsThenShow()
{
    UILobbyController::instance()->loadFriendsThenShow();
}

void LobbyHosts::fillInProfile()
{
    UIProfileController::instance()->fillInProfile();
}

void LobbyHosts::setNumberOfInvites(int count)
{
    UILobbyController::instance()->setNumberOfInvites(count);
}

void LobbyHosts::shareViaSMS(const Contact &contact)
{
    ShareManager::instance()->shareViaSMS(contact);
}

void LobbyHosts::enableContactsButton(bool isShow)
{
    FriendsManager::instance()->enableContactsButton(isShow);
}

void LobbyHosts::updateBackground()
{
    UILobbyController::instance()->updateBackground();
}

void LobbyHosts::updateGameGalleryCards()
{
    UILobbyController::instance()->updateGameGalleryCards();
}

void LobbyHosts::showRoomFullText(bool isShow)
{
    UILobbyController::instance()->showRoomFullText(isShow);
}

void LobbyHosts::enableLoadingBoxOverlayCanvas(bool isEnable, const QString &status)
{
    UILobbyController::instance()->enableLoadingBoxOverlayCanvas(isEnable, status);
}

void LobbyHosts::onTapFriendsListButton()
{
    UILobbyController::instance()->onTapFriendsListButton();
}

void LobbyHosts::HideFriendsList()
{
    UILobbyController::instance()->HideFriendsList();
}

void LobbyHosts::unsubscribeChannelEvents()
{
    RoomsManager::instance()->unsubscribeChannelEvents();
}

// Takes effect only if QuilloRoom already reports that the video channel can't be reached, so the
// room must record that before it calls.
void LobbyHosts::setCantConnectVideoChannel()
{
    UILobbyController::instance()->setCantConnectVideoChannel();
}

void LobbyHosts::endCantConnectVideoChannel()
{
    UILobbyController::instance()->endCantConnectVideoChannel();
}

void LobbyHosts::onTapShowGamesList()
{
    UILobbyController::instance()->onTapShowGamesList();
}

void LobbyHosts::HideGamesList()
{
    UILobbyController::instance()->HideGamesList();
}

void LobbyHosts::HideGamesListOnGameStart()
{
    // The game takes the screen: neither sheet may stay over it.
    UILobbyController *lobby = UILobbyController::instance();
    // This one checks for itself that the games sheet is open, while HideFriendsList() does not,
    // hence the test below.
    lobby->HideGamesListOnGameStart();
    if (lobby->isFriendsListOpen())
        lobby->HideFriendsList();
}

bool LobbyHosts::isRoomFullShown() const
{
    return UILobbyController::instance()->isRoomFullTextShown();
}

bool LobbyHosts::isFriend(const QString &userId) const
{
    return FriendsManager::instance()->isFriend(userId);
}

void LobbyHosts::showInstructionsToolTip()
{
    UIToolTipsController::instance()->showToolTips(UIToolTipsController::toolTip::instructions);
}

// The number is shifted by one because the lobby's instructions tip holds 0: a game's tip 0
// becomes 1, badJokesJokeTeller, and 4 becomes 5, whisperChallengeScoreboard. A tip added to
// either enum must keep the two in step.
bool LobbyHosts::getGameToolTipsShownBefore(ToolTip toolTip)
{
    // The games' tips are in the same order, after the lobby's own.
    return UIToolTipsController::instance()->getGameToolTipsShownBefore(
        UIToolTipsController::toolTip(int(toolTip) + 1));
}

void LobbyHosts::showAskRatings()
{
    UIRatingsController::instance()->showAskRatings();
}
