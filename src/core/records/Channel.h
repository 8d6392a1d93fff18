/*
 * Maps a table to and from JSON through the one list in `fields`, which `Record` runs to read,
 * check and write.
 */
#pragma once

#include "core/records/User.h"

/// A table: one public video channel.
struct Channel : Record<Channel>
{
    QString channelId;
    QString channelName;
    QString channelFilter; ///< The club's code.
    QString channelUrlPhoto;
    QString roomId;
    int weight = 0; ///< Heavier tables are listed first.
    QList<User> users;

    static constexpr const char *idKey = "channelId";

    Channel() = default;
    explicit Channel(const Json &obj) { parse(obj); }

    static void fields(auto &self, auto field)
    {
        field("channelId", self.channelId);
        field("channelName", self.channelName);
        field("channelFilter", self.channelFilter);
        field("channelUrlPhoto", self.channelUrlPhoto);
        field("roomId", self.roomId);
        field("weight", self.weight);
        // Read only when the key holds an array, so a second `parse` without it keeps the earlier
        // users.
        field("users", self.users);
    }
};
