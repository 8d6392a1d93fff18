/*
 * Copies what the list shows of a room, and a tap opens that room unless it is full.
 */
#include "lobby/clubs/RoomCell.h"

#include "core/config/Config.h"
#include "lobby/clubs/RoomsManager.h"
#include "lobby/clubs/UICollegeMenuController.h"
#include "platform/phone/Haptics.h"

// Without a photo of its own the room borrows its first member's, and with no members either it
// takes that of a default user.
RoomCell::RoomCell(const Room &room)
    : roomId(room.roomId)
    , roomName(room.roomName)
    , urlPhoto(room.roomUrlPhoto.isEmpty() ? room.users.value(0).urlPhoto : room.roomUrlPhoto)
    , usersCount(int(room.users.size()))
{
}

bool RoomCell::isFull() const
{
    return usersCount >= Config::MAXIMUM_NUM_OF_PLAYERS;
}

void RoomCell::onTapJoinRoom()
{
    if (isFull())
        return;
    Haptics::medium();
    UICollegeMenuController::instance()->joinRoom();
    RoomsManager::instance()->loadRoom(roomId);
    RoomsManager::instance()->updateRoomTitleText(roomName);
}
