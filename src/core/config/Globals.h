#pragma once

#include "core/records/User.h"

/// State that the whole app shares. Main thread only.
namespace Globals {

inline User user; ///< The signed-in player, with the session token.
inline QString fullName; ///< The name that Sign in with Apple gave.
inline QString channelId; ///< The video channel the player is in.
inline QString urlDeepLink; ///< The last invitation link opened.

inline bool isFriendListRefreshed = false; ///< The one extra load of the friends list has been scheduled.

/// Whether `user` has both an id and a session token.
bool isUserSession();

/// Puts everything back to its value at start.
void reset();

} // namespace Globals
