#pragma once

#include "platform/engine/Component.h"

/// Switches the friends panel between the friends, the club's rooms and tables, and the inside of one room.
class UICollegeMenuController : public Component, public Published<UICollegeMenuController>
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// What the panel has at its top, which depends on whether the player has a club.
    enum TopBar { Undecided, CodeEntry, Tabs };
    Q_ENUM(TopBar)

    ZIB_PROPERTY(TopBar, topBar, setTopBar, Undecided)
    /// The club takes the place of the friends list, and its tab is the selected one.
    ZIB_PROPERTY(bool, isClubShown, setIsClubShown, false)
    /// One room's tables take the place of the promotion, the rooms and the previews.
    ZIB_PROPERTY(bool, isRoomOpen, setIsRoomOpen, false)
    /// The club has an event. Its picture may have no address, and then the default one shows.
    ZIB_PROPERTY(bool, hasEventPromo, setHasEventPromo, false)
    ZIB_PROPERTY(QString, eventPromoUrl, setEventPromoUrl)
    ZIB_PROPERTY(QString, eventName, setEventName)

public:
    using Component::Component;

    void showGeneralPublicUIButtons();
    void showRoomsUIButtons() { setTopBar(Tabs); }
    void initializeRoomsAndTables() { _showClub(true); }
    void loadChatEventPromo();

    Q_INVOKABLE void onTapFriendTab();
    Q_INVOKABLE void onTapRoomTab();
    void joinRoom() { setIsRoomOpen(true); }
    Q_INVOKABLE void onTapBackScrollViewTables();
    void joinTable();

    Q_INVOKABLE void onTapShowCollegeMenuCanvas();
    void hideCollegeMenuCanvas();
    /// The club's rooms and tables are open over the room.
    bool isMenuShown() const { return _isMenuShown; }
    /// The panel lists friends, so it loads them afresh whenever it comes up.
    bool isShowingFriends() const { return _isShowingFriends; }
    /// The account has gone: the next one starts on the friends list, with the club's menu closed.
    void forgetAccount();

private:
    void _showClub(bool isShown);
    void _loadRoomsAndTables();

    bool _isMenuShown = false;
    bool _isShowingFriends = true;
};
