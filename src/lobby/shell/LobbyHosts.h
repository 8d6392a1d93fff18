/*
 * Joins four host interfaces in one QML-creatable object, so that sign-in, start-up, the room and
 * the games can each call the lobby through their own interface. The overrides only forward to the
 * lobby's controllers, so those must exist before a call arrives.
 */
#pragma once

#include "core/auth/FriendsListHost.h"
#include "games/common/hub/GameLobby.h"
#include "room/RoomLobby.h"
#include "startup/StartupHosts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The lobby as sign-in, start-up, the room and the games know it. Each call goes to the controller whose job it is.
class LobbyHosts : public QObject, public FriendsListHost, public StartupLobby, public RoomLobby, public GameLobby
{
    Q_OBJECT
    QML_ELEMENT

public:
    void clearFriendsList() override;

    void showLobbyCanvas(bool isShown) override;
    void initRooms() override;
    void loadFriendsThenShow() override;
    void fillInProfile() override;
    void setNumberOfInvites(int count) override;
    void shareViaSMS(const Contact &contact) override;
    void enableContactsButton(bool isShow) override;

    void updateBackground() override;
    void updateGameGalleryCards() override;
    void showRoomFullText(bool isShow) override;
    void enableLoadingBoxOverlayCanvas(bool isEnable, const QString &status) override;
    void onTapFriendsListButton() override;
    void HideFriendsList() override;
    void unsubscribeChannelEvents() override;
    // Pairs with endCantConnectVideoChannel(): this one checks the room's own flag first, the
    // other does not.
    void setCantConnectVideoChannel() override;
    void endCantConnectVideoChannel() override;

    void onTapShowGamesList() override;
    void HideGamesList() override;
    // Closes the friends sheet as well, unlike HideGamesList().
    void HideGamesListOnGameStart() override;
    bool isRoomFullShown() const override;
    bool isFriend(const QString &userId) const override;
    void showInstructionsToolTip() override;
    // Takes the games' own enum, whose order must match the lobby's.
    bool getGameToolTipsShownBefore(ToolTip toolTip) override;
    void showAskRatings() override;
};
