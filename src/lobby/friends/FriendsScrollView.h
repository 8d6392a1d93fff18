#pragma once

#include "lobby/friends/UserList.h"

/// The friends list, in which online friends who share a channel share a row.
class FriendsScrollView : public UserList
{
public:
    explicit FriendsScrollView(QObject *parent)
        : UserList(UserCell::Mode::Friend, parent)
    {
    }

    /// Takes the friends in the list's order, where those of one channel stand together.
    void initFriends(const QList<User> &users)
    {
        QList<Row> wanted;
        for (const User &user : users) {
            if (!wanted.isEmpty() && _areTogether(wanted.last().user, user))
                wanted.last().merged.append(user);
            else
                wanted.append({user, {}});
        }
        showRows(wanted);
    }

private:
    static bool _areTogether(const User &first, const User &second)
    {
        return first.isOnline && second.isOnline && !first.channelId.isEmpty() && first.channelId == second.channelId;
    }
};
