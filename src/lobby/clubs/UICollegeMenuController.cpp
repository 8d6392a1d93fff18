/*
 * Holds the state of the panel and turns taps on it into loads, clearings and subscriptions of the
 * rooms and tables managers. Two questions are kept apart: whether the club or the friends list is
 * chosen, and whether a room is open inside the club. Returning to the club therefore loads either
 * the open room or both of the club's lists.
 */
#include "lobby/clubs/UICollegeMenuController.h"

#include "core/net/NetworkAPIManager.h"
#include "lobby/clubs/RoomsManager.h"
#include "lobby/clubs/TablesManager.h"
#include "lobby/common/LogFailure.h"
#include "lobby/shell/UILobbyController.h"
#include "room/QuilloRoom.h"

void UICollegeMenuController::showGeneralPublicUIButtons()
{
    setTopBar(CodeEntry);
    _showClub(false);
    _isMenuShown = false;
}

void UICollegeMenuController::loadChatEventPromo()
{
    const auto onEvents = [this](const QList<ChatEvent> &events) {
        // Without events the promotion stays as it was. With several, the last in the list is
        // shown.
        if (events.isEmpty())
            return;
        setHasEventPromo(true);
        setEventPromoUrl(events.last().eventUrlPromo);
        setEventName(events.last().eventName);
    };
    NetworkAPIManager::getClubEvents(RoomsManager::clubScope("eventFilter"), {this, onEvents},
                                     logFailure(this, "[UICollegeMenuController] loadChatEventPromo error"));
}

void UICollegeMenuController::onTapFriendTab()
{
    // An open room stays marked as open, so the club's tab comes back to it.
    _showClub(false);
    RoomsManager::instance()->clearRooms();
    TablesManager::instance()->clearTables();
    RoomsManager::instance()->unsubscribeChannelEvents();
}

void UICollegeMenuController::onTapRoomTab()
{
    _showClub(true);
    onTapShowCollegeMenuCanvas();
}

void UICollegeMenuController::onTapBackScrollViewTables()
{
    // The room's load is dropped and its mark removed before the club's lists are loaded, so that
    // seat events look in the previews again. The title then changes from the room's name to the
    // club's.
    RoomsManager::instance()->closeRoom();
    setIsRoomOpen(false);
    _loadRoomsAndTables();
    RoomsManager::instance()->updateCollegeRoomTitleText();
}

void UICollegeMenuController::joinTable()
{
    _isMenuShown = false;
}

void UICollegeMenuController::onTapShowCollegeMenuCanvas()
{
    _isMenuShown = true;
    QuilloRoom::instance()->clearRoomTitleText();
    UILobbyController::instance()->hideToolbar();
    // The friends tab and a closed panel end the subscription, so an open room's seats are out of date too.
    if (isRoomOpen())
        RoomsManager::instance()->loadRoom(RoomsManager::instance()->roomId());
    else
        _loadRoomsAndTables();
}

void UICollegeMenuController::hideCollegeMenuCanvas()
{
    // The chosen tab and an open room are kept; only the seats are no longer followed.
    _isMenuShown = false;
    RoomsManager::instance()->unsubscribeChannelEvents();
}

void UICollegeMenuController::_showClub(bool isShown)
{
    // The two flags are set together so that they stay opposites.
    _isShowingFriends = !isShown;
    setIsClubShown(isShown);
}

void UICollegeMenuController::_loadRoomsAndTables()
{
    // The tables are asked for directly, so the previews come even if the rooms' reply is empty; a
    // reply with rooms loads them once more.
    TablesManager::instance()->loadTables();
    RoomsManager::instance()->loadRooms();
}

void UICollegeMenuController::forgetAccount()
{
    _isShowingFriends = true;
    _isMenuShown = false;
}
