/*
 * Lets the room run in the demo by answering its calls to RoomHub and RoomLobby with empty
 * methods, apart from the one that starts the camera picture.
 */
#pragma once

#include "room/RoomHub.h"
#include "room/RoomLobby.h"
#include "room/face/FacePicture.h"

/// The room's surroundings in the demo: a camera, but no games and no friends.
struct DemoHosts : RoomHub, RoomLobby
{
    void activateFaceTrackingElements() override { FacePicture::instance()->activate(); }
    void closeGame() override {}
    void callOffGame() override {}
    bool isPlayingGame() const override { return false; }

    // RoomPresence calls these as members come and go, without asking whether a lobby is on show.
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
