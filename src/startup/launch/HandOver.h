#pragma once

#include "platform/engine/Component.h"

class QuilloAuth;

/// Gives a player who has just signed in to the room and the lobby.
class HandOver : public Component
{
public:
    explicit HandOver(QuilloAuth *auth);

    void begin();

private:
    static void setDeepLinkCustomIdentity();
    Task loadVideoCameraAndRooms();
    void refreshProfile();
    void checkInvites();

    QuilloAuth *const _auth;
};
