#pragma once

#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "lobby/friends/UserList.h"

class BlockedUsersScrollView : public UserList
{
public:
    explicit BlockedUsersScrollView(QObject *parent)
        : UserList(UserCell::Mode::Blocked, parent)
    {
        load->setReload([this] { showBlockedUsers(); });
        // Once shown, the list follows what the player's other devices do.
        EventManager *bus = EventManager::instance();
        bus->eventBlock.addListener(this, [this](const EventData &event) {
            if (_wasShown && Parser::getString(event.data, "state").isEmpty())
                showBlockedUsers();
        });
        // A block of the player that its maker lifted leaves the player's own block of them.
        bus->eventUnblock.addListener(this, [this](const EventData &event) {
            if (Parser::getString(event.data, "state") != "lifted")
                remove(Parser::getString(event.data, "blockUserId"));
        });
    }

    void showBlockedUsers()
    {
        _wasShown = true;
        clear();
        load->load<QList<User>>([](auto onUsers, auto onError) { NetworkAPIManager::getBlocks(onUsers, onError); },
                                [this](const QList<User> &users) { show(users); });
    }

private:
    bool _wasShown = false;
};
