/*
 * Nests tables and users in one record, so that a single `parse` builds the whole tree.
 */
#pragma once

#include "core/records/Channel.h"

/// A group of tables that belongs to a club.
struct Room : Record<Room>
{
    QString roomId;
    QString roomName;
    QString roomFilter; ///< The club's code.
    QString roomFilterName;
    QString roomUrlPhoto;
    QList<Channel> channels;
    QList<User> users;

    static constexpr const char *idKey = "roomId";

    Room() = default;
    explicit Room(const Json &obj) { parse(obj); }

    static void fields(auto &self, auto field)
    {
        field("roomId", self.roomId);
        field("roomName", self.roomName);
        field("roomFilter", self.roomFilter);
        field("roomFilterName", self.roomFilterName);
        field("roomUrlPhoto", self.roomUrlPhoto);
        // `fits` checks each table too: one without a "channelId" makes the whole room fail.
        field("channels", self.channels);
        field("users", self.users);
    }
};
