/*
 * Holds a direct message between two user ids and leaves the JSON work to `Record`.
 */
#pragma once

#include "core/records/Record.h"

/// A direct message.
struct Message : Record<Message>
{
    QString messageId;
    QString fromUserId;
    QString toUserId;
    QString name;
    QString username;
    QString urlPhoto;
    QString message;
    QString timestamp;

    static constexpr const char *idKey = "messageId";

    Message() = default;
    explicit Message(const Json &obj) { parse(obj); }

    // An absent key empties its field on `parse`, so a partial object can't be merged into a
    // filled message.
    static void fields(auto &self, auto field)
    {
        field("messageId", self.messageId);
        field("fromUserId", self.fromUserId);
        field("toUserId", self.toUserId);
        field("name", self.name);
        field("username", self.username);
        field("urlPhoto", self.urlPhoto);
        field("message", self.message);
        field("timestamp", self.timestamp);
    }
};
