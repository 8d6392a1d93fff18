#pragma once

#include "core/events/EventData.h"
#include "core/records/User.h"

/// Another player's new name, username or photo, as the backend tells everyone who may meet them. Whatever holds a
/// player takes it through `applyTo`, so that no list, card or room keeps showing what they were.
struct PersonChange
{
    explicit PersonChange(const EventData &event)
        : userId(Parser::getString(event.data, "userId"))
        , _data(event.data)
    {
    }

    QString userId;

    /// Takes what the change says into `user` when it is this player. True when anything it shows changed.
    bool applyTo(User &user) const
    {
        if (userId.isEmpty() || user.userId != userId)
            return false;
        const User before = user;
        for (const auto &[key, field] :
             {std::pair{"name", &User::name}, {"username", &User::username}, {"urlPhoto", &User::urlPhoto}}) {
            if (_data.contains(key) && _data[key].is_string())
                user.*field = Parser::getString(_data, key);
        }
        return user.name != before.name || user.username != before.username || user.urlPhoto != before.urlPhoto;
    }

    /// The same for every player of a list.
    bool applyTo(QList<User> &users) const
    {
        bool isChanged = false;
        for (User &user : users)
            isChanged = applyTo(user) || isChanged;
        return isChanged;
    }

private:
    Json _data;
};
