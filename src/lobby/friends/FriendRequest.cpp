#include "lobby/friends/FriendRequest.h"

#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"

FriendRequest::FriendRequest(QObject *parent)
    : Component(parent)
{
    connect(this, &FriendRequest::userIdChanged, this, [this] { _offer(true, false); });
    EventManager::instance()->eventInvite.addListener(this, [this](const EventData &event) {
        if (Parser::getString(event.data, "state") == "friend" && Parser::getString(event.data, "userId") == userId())
            _offer(false, false);
    });
}

void FriendRequest::onTapInviteFriend()
{
    _offer(false, true);
    const auto onError = [this](const QString &error) {
        qInfo().noquote() << "[AddFriendButton] inviteFriend error:" << error;
        _offer(true, false);
    };
    NetworkAPIManager::inviteFriend({{"invitedUserId", userId()}}, {}, {this, onError});
}

void FriendRequest::_offer(bool isOffered, bool isPending)
{
    setIsOffered(isOffered);
    setIsPending(isPending);
}
