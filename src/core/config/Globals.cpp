#include "core/config/Globals.h"

namespace Globals {

bool isUserSession()
{
    return !user.userId.isEmpty() && !user.session.isEmpty();
}

void reset()
{
    user = {};
    fullName = channelId = roomId = localRoomId = phone = urlDeepLink = clubFilter = {};
    isShowingFriendsList = true;
    isAuthPhone = false;
    cantConnectVideoChannel = false;
    isFriendListRefreshed = isShowingCollegeMenu = isShowRooms = isJoinedRoom = false;
}

} // namespace Globals
