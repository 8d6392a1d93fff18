#pragma once

#include "core/records/User.h"

/// State that the whole app shares. Main thread only.
namespace Globals {

inline User user; ///< The signed-in player, with the session token.

/// Whether `user` has both an id and a session token.
bool isUserSession();

/// Puts everything back to its value at start.
void reset();

} // namespace Globals
