#pragma once

#include "core/records/Contact.h"
#include "platform/engine/Published.h"

// What start-up asks of the folders that come after it. Each of them implements its own.

class StartupRoom : public Published<StartupRoom>
{
public:
    virtual ~StartupRoom() = default;

    virtual void loadSplash() = 0;
    virtual void loadEngine() = 0;
    virtual void joinSelfieCam() = 0;
    virtual void leaveChannel(bool isSignOut) = 0;
    /// Stretches the toolbar along the bottom, with its middle 100 above the edge.
    virtual void resetToolbarToDefault() = 0;
};

class StartupHub : public Published<StartupHub>
{
public:
    virtual ~StartupHub() = default;

    virtual void turnSplashScreenInactive() = 0;
};

class StartupLobby : public Published<StartupLobby>
{
public:
    virtual ~StartupLobby() = default;

    /// The lobby starts hidden.
    virtual void showLobbyCanvas(bool isShown) = 0;
    /// Starts the list of rooms.
    virtual void initRooms() = 0;
    virtual void loadFriendsThenShow() = 0;
    virtual void fillInProfile() = 0;
    /// The badge shows the number, and hides for 0.
    virtual void setNumberOfInvites(int count) = 0;

    virtual void shareViaSMS(const Contact &contact) = 0;
    virtual void enableContactsButton(bool isShow) = 0;
};
