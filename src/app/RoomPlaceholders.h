/*
 * Lets code that needs a GameLobby or a RoomLobby run with neither: commands are ignored, and
 * questions get fixed answers.
 */
#pragma once

#include "games/common/hub/GameLobby.h"
#include "room/RoomLobby.h"

// Stand-ins until the main scene has a hub and a lobby.

struct NoGameLobby : GameLobby
{
    void onTapShowGamesList() override {}
    void HideGamesList() override {}
    void HideGamesListOnGameStart() override {}
    // No room counts as full, and in the next method nobody counts as a friend, whatever id is
    // asked for.
    bool isRoomFullShown() const override { return false; }
    bool isFriend(const QString &) const override { return false; }
    void showInstructionsToolTip() override {}
    // Unlike the other answers this one is true: every tip counts as shown already.
    bool getGameToolTipsShownBefore(ToolTip) override { return true; }
    void showAskRatings() override {}
};

struct NoRoomLobby : RoomLobby
{
    void updateBackground() override {}
    void updateGameGalleryCards() override {}
    void showRoomFullText(bool) override {}
    void enableLoadingBoxOverlayCanvas(bool, const QString &) override {}
    void loadFriendsThenShow() override {}
    void onTapFriendsListButton() override {}
    void HideFriendsList() override {}
    void unsubscribeChannelEvents() override {}
    void setCantConnectVideoChannel() override {}
    void endCantConnectVideoChannel() override {}
};
