#pragma once

#include "core/records/Record.h"

/// A player: the signed-in one, a friend, a search result, someone at a table.
struct User : Record<User>
{
    QString userId;
    QString channelId; ///< The video channel the user is in; empty when none.
    QString session; ///< Only the signed-in user has one.
    QString username;
    QString name;
    float latitude = 0;
    float longitude = 0;
    QString urlPhoto;
    QString email;
    QString gender;
    int friends = 0;
    int followers = 0;
    int likes = 0;
    int views = 0;
    int messages = 0; ///< Unread messages from this user.
    int posts = 0;
    int credits = 0;
    bool isFollowing = false;
    bool isFriend = false;
    bool isOnline = false;
    bool hasFocus = false; ///< Has the app in the foreground. Known from presence messages; never part of the JSON.
    bool isInvite = false; ///< This user's request waits for the player's answer.
    bool isInvited = false; ///< The player's request waits for this user's answer.
    QString about;
    QString link;
    int age = 0;
    QString ageTimeStamp; ///< When `age` was given.
    QString appVersioniOS;
    QString appVersionAndroid;

    static constexpr const char *idKey = "userId";

    User() = default;
    explicit User(const Json &obj) { parse(obj); }

    /// As for any record, except that the session stays unless `obj` brings a new one.
    void parse(const Json &obj);
    /// As for any record, and every page shows the names: the backend sends both, empty until the player gives them.
    static bool fits(const Json &obj);
    /// As for any record, except that "userId" is always there.
    Json getDictionary() const;
    /// `stringify()` without the session: the only form that may be logged.
    QString toLogText() const;

    /// Whether a row of the friends list would look the same for both.
    bool isEqual(const User &userIn) const;
    bool isSelf(const QString &userIdIn) const { return userId == userIdIn; }
    Json getUserIdSession() const;
};
