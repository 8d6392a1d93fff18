/*
 * Holds a comment with its author's details and its counters, read, checked and written through
 * `fields`.
 */
#pragma once

#include "core/records/Record.h"

/// A comment on something that a user posted.
struct Comment : Record<Comment>
{
    QString commentId;
    QString userId;
    QString thingId;
    QString type;
    QString username;
    QString urlPhoto;
    QString thumbnail;
    QString text;
    QString timestamp;
    int likes = 0;
    int flags = 0;
    bool isFollowing = false;
    bool isViewed = false;

    // Names the JSON key, not the member: the id arrives as "messageId" and is kept in
    // `commentId`. It has to match the key in `fields`, or `fits` would ask for one id and `parse`
    // read another.
    static constexpr const char *idKey = "messageId";

    Comment() = default;
    explicit Comment(const Json &obj) { parse(obj); }

    static void fields(auto &self, auto field)
    {
        field("messageId", self.commentId);
        field("userId", self.userId);
        field("thingId", self.thingId);
        field("type", self.type);
        field("username", self.username);
        field("urlPhoto", self.urlPhoto);
        field("thumbnail", self.thumbnail);
        field("text", self.text);
        field("timestamp", self.timestamp);
        // Zero counts are left out when written and read back as 0.
        field("likes", self.likes);
        field("flags", self.flags);
        field("isFollowing", self.isFollowing);
        field("isViewed", self.isViewed);
    }
};
