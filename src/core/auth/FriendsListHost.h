#pragma once

#include "platform/engine/Published.h"

/// What signing out needs of the lobby's friends list.
class FriendsListHost : public Published<FriendsListHost>
{
public:
    virtual ~FriendsListHost() = default;

    virtual void clearFriendsList() = 0;

    /// A full load has arrived and its rows are built. Signing out clears it, so that the next user's list loads anew.
    bool friendListLoaded = false;
};
