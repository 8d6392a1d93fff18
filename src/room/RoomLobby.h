#pragma once

#include "platform/engine/Published.h"

#include <QString>

/// What the room asks of the lobby.
class RoomLobby : public Published<RoomLobby>
{
public:
    virtual ~RoomLobby() = default;

    /// The number of players has changed, or the player has sat down at a public table or left it.
    virtual void updateBackground() = 0;
    virtual void updateGameGalleryCards() = 0;
    virtual void showRoomFullText(bool isShow) = 0;
    virtual void enableLoadingBoxOverlayCanvas(bool isEnable, const QString &status) = 0;

    virtual void loadFriendsThenShow() = 0;
    virtual void onTapFriendsListButton() = 0;
    virtual void HideFriendsList() = 0;
    virtual void unsubscribeChannelEvents() = 0;

    /// The room can't connect to the video channel: only games on this device are on offer.
    virtual void setCantConnectVideoChannel() = 0;
    /// The join has succeeded after all and the flag is clear again: bring back what that mode hid.
    virtual void endCantConnectVideoChannel() = 0;
};
