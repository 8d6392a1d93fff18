#pragma once

#include "core/net/NetworkAPIManager.h"
#include "lobby/common/LatestReply.h"
#include "lobby/friends/UserList.h"

class BlockedUsersScrollView : public UserList
{
public:
    explicit BlockedUsersScrollView(QObject *parent)
        : UserList(UserCell::Mode::Blocked, parent)
    {
    }

    void showBlockedUsers()
    {
        clear();
        QObject *owner = _reply.renew();
        NetworkAPIManager::getBlocks({owner, [this](const QList<User> &users) { show(users); }},
                                     {owner, [this] { setPhase(Failed); }});
    }

private:
    LatestReply _reply;
};
