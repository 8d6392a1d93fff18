/*
 * Holds a club's event as a plain value whose JSON keys are listed once, in `fields`.
 */
#pragma once

#include "core/records/Record.h"

/// An event that a club puts on.
struct ChatEvent : Record<ChatEvent>
{
    QString channelId;
    QString eventDescription;
    QString eventFilter; ///< The club's code.
    QString eventId;
    QString eventName;
    QString eventUrlInfo;
    QString eventUrlPromo; ///< The picture that announces it.
    QString roomId;

    // `fits` turns down an event whose id is missing or empty; the other keys may be absent.
    static constexpr const char *idKey = "eventId";

    ChatEvent() = default;
    explicit ChatEvent(const Json &obj) { parse(obj); }

    // `self` is const for writing and checking and mutable for reading, so one list serves all
    // three.
    static void fields(auto &self, auto field)
    {
        field("channelId", self.channelId);
        field("eventDescription", self.eventDescription);
        field("eventFilter", self.eventFilter);
        field("eventId", self.eventId);
        field("eventName", self.eventName);
        field("eventUrlInfo", self.eventUrlInfo);
        field("eventUrlPromo", self.eventUrlPromo);
        field("roomId", self.roomId);
    }
};
