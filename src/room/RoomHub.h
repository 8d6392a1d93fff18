#pragma once

#include "platform/engine/Published.h"

/// What the room asks of the game hub.
class RoomHub : public Published<RoomHub>
{
public:
    virtual ~RoomHub() = default;

    /// Switches the camera and the face tracking on.
    virtual void activateFaceTrackingElements() = 0;
    /// Ends the game on this device. Also called when none runs.
    virtual void closeGame() = 0;
    /// A player has gone from a game that has not started: it can't, and the player is told so.
    virtual void callOffGame() = 0;
    /// A game was picked and loads or runs on this device, until it closes. One who only watches the others' game
    /// has none of their own yet.
    virtual bool isPlayingGame() const = 0;

    /// Whether the hub, if there is one, has a game on.
    static bool isGameOn() { return instance() && instance()->isPlayingGame(); }
};
