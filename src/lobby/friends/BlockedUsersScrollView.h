#pragma once

#include "core/net/NetworkAPIManager.h"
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
        load->load<QList<User>>([](auto onUsers, auto onError) { NetworkAPIManager::getBlocks(onUsers, onError); },
                                [this](const QList<User> &users) { show(users); });
    }
};
