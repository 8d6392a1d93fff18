/*
 * Checks the shared user for a complete session and resets the shared state.
 */
#include "core/config/Globals.h"

namespace Globals {

bool isUserSession()
{
    return !user.userId.isEmpty() && !user.session.isEmpty();
}

void reset()
{
    user = {};
    fullName = channelId = urlDeepLink = {};
    isFriendListRefreshed = false;
}

} // namespace Globals
