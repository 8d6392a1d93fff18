#pragma once

#include "core/events/EventData.h"
#include "platform/engine/Event.h"

/// The app's event bus: real-time messages by kind, and a few local happenings.
struct EventManager
{
    using DataEvent = Event<EventData>;
    using TextEvent = Event<QString>;

    static EventManager *instance()
    {
        static EventManager bus;
        return &bus;
    }

    TextEvent eventActionMessage; ///< Every frame from the socket, as it came.

    // The same frames, by action.
    DataEvent eventBlock;
    DataEvent eventChat;
    DataEvent eventClub; ///< A club that the player joined on another of their devices.
    DataEvent eventGame;
    DataEvent eventInvite;
    DataEvent eventMessage;
    DataEvent eventPerson; ///< Another player's new name or photo: see `PersonChange`.
    DataEvent eventPlayerState;
    DataEvent eventProfile; ///< The player's own record, changed on another of their devices.
    DataEvent eventQuitApp;
    DataEvent eventStatus;
    /// A block that the player ended on another of their devices, or, with the state "lifted", one of the player.
    DataEvent eventUnblock;

    DataEvent eventSetGameState; ///< What the room, the hub and the games tell each other on this device.
    TextEvent eventDeepLink; ///< The channel id of an invitation link that was opened.
    TextEvent eventRemoveFriend; ///< The user id of a friend who was removed.
    Event<bool> eventLoadedFriendList;
    Event<bool> eventPing; ///< True when a socket opens, false when the app closes it.
    Event<> eventReconnected; ///< The socket is open again after it was lost.
    Event<> eventBackendBack; ///< The backend answers well again, after it could not be reached or answered badly.
};
