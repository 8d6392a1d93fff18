#pragma once

#include "lobby/friends/UserList.h"

/// The friend requests that wait for an answer.
class InvitesScrollView : public UserList
{
public:
    explicit InvitesScrollView(QObject *parent)
        : UserList(UserCell::Mode::Invitation, parent)
    {
    }

    void initInviteUsers(const QList<User> &users) { show(users); }
};
