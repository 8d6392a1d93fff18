#pragma once

#include "room/RoomHub.h"
#include "room/RoomLobby.h"
#include "room/face/FacePicture.h"

// Stand-ins until the main scene has a hub and a lobby.

struct NoRoomHub : RoomHub
{
    void activateFaceTrackingElements() override { FacePicture::instance()->activate(); }
    void closeGame() override {}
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
