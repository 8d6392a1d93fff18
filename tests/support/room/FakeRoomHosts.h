/*
 * Minimal hub and lobby for tests of the room alone. The hub passes face activation on to the real
 * face picture and resets the room's real game flags when a game closes, while the lobby just
 * remembers what it was last told to show.
 */
#pragma once

#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "room/QuilloRoom.h"
#include "room/RoomHub.h"
#include "room/RoomLobby.h"
#include "room/face/FacePicture.h"
#include "room/tiles/PlayerLayoutsController.h"

// They stand in for the hub and the lobby, unless the scene of a test brings the real ones.

struct FakeRoomHub : RoomHub
{
    void activateFaceTrackingElements() override { FacePicture::instance()->activate(); }
    void closeGame() override
    {
        // The room must exist by now, as it is used unchecked. The layouts controller may be
        // absent.
        QuilloRoom *room = QuilloRoom::instance();
        room->setIsGameLoading(false);
        room->setIsGameLoaded(false);
        room->setIsGameStarted(false);
        room->setIsReadyToPlay(false);
        isPlaying = false;
        if (auto *layouts = PlayerLayoutsController::instance())
            layouts->setIsHeldByGame(false);
    }
    // Calling off leaves the same state as closing, so a test cannot tell the two apart by the
    // flags.
    void callOffGame() override { closeGame(); }
    bool isPlayingGame() const override { return isPlaying; }

    // Nothing in the fakes sets this to true: a test does so to pretend that a game runs, and
    // closeGame() clears it.
    bool isPlaying = false;
};

struct FakeRoomLobby : RoomLobby
{
    bool showsRoomFull = false;
    bool showsLoadingBox = false;
    bool showsFriends = false;
    bool isOffline = false;

    void updateBackground() override {}
    void updateGameGalleryCards() override {}
    void showRoomFullText(bool isShow) override { showsRoomFull = isShow; }
    void enableLoadingBoxOverlayCanvas(bool isEnable, const QString &) override { showsLoadingBox = isEnable; }
    void loadFriendsThenShow() override { showsFriends = true; }
    // Shows the list and never toggles it; only HideFriendsList() takes it away.
    void onTapFriendsListButton() override { showsFriends = true; }
    void HideFriendsList() override { showsFriends = false; }
    void unsubscribeChannelEvents() override {}
    void setCantConnectVideoChannel() override { isOffline = true; }
    void endCantConnectVideoChannel() override { isOffline = false; }
};
