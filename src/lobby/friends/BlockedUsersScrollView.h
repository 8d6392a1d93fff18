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
        load->setReload([this] { showBlockedUsers(); });
    }

    void showBlockedUsers()
    {
        clear();
        QObject *owner = _reply.renew();
        NetworkAPIManager::getBlocks({owner, [this](const QList<User> &users) { show(users); }},
                                     {owner, [this] { load->setPhase(LoadState::Failed); }});
    }

private:
    LatestReply _reply;
};
