#pragma once

#include "core/events/EventData.h"

/// What an `eventStatus` says. The backend's name a user; the local ones about the player's own moves name none.
struct StatusNotice
{
    explicit StatusNotice(const EventData &event)
        : userId(Parser::getString(event.data, "userId"))
        , channelId(Parser::getString(event.data, "channelId"))
        , isOnline(Parser::getBoolean(event.data, "isOnline")
                   && Parser::getString(event.data, "state") != "leaveChannel")
        , hasFocus(Parser::getBoolean(event.data, "hasFocus"))
        , isHere(Parser::getBoolean(event.data, "isHere"))
        , isSelfLeftChannel(Parser::getBoolean(event.data, "isSelfLeftChannel"))
    {
    }

    QString userId;
    QString channelId;
    bool isOnline; ///< Someone who is between two channels counts as offline.
    bool hasFocus;
    bool isHere; ///< The player is on the way into this channel.
    bool isSelfLeftChannel;
};
