#pragma once

#include "startup/StartupHosts.h"

// These do nothing, in place of folders that the app does not have yet. Each goes when its folder comes.

struct NoStartupLobby : StartupLobby
{
    void showLobbyCanvas(bool) override {}
    void initRooms() override {}
    void loadFriendsThenShow() override {}
    void fillInProfile() override {}
    void setNumberOfInvites(int) override {}
    void shareViaSMS(const Contact &) override {}
    void enableContactsButton(bool) override {}
};
