#include "lobby/friends/FriendRequest.h"

#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"

FriendRequest::FriendRequest(QObject *parent)
    : Component(parent)
{
    connect(this, &FriendRequest::userIdChanged, this, [this] {
        _offer(true, false);
        _learnRequest();
    });
    EventManager::instance()->eventInvite.addListener(this, [this](const EventData &event) {
        const QString state = Parser::getString(event.data, "state");
        if (Parser::getString(event.data, "userId") != userId())
            return;
        if (state == "friend")
            _offer(false, false);
        else if (state == "invited" && isOffered()) // from the player's other device
            _offer(false, true);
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

void FriendRequest::_learnRequest()
{
    if (userId().isEmpty())
        return;
    const auto onUser = [this](const User &user) {
        if (user.userId == userId() && user.isInvited && isOffered())
            _offer(false, true);
    };
    NetworkAPIManager::getUser({{"userId", userId()}}, {_reply.renew(), onUser});
}

void FriendRequest::_offer(bool isOffered, bool isPending)
{
    setIsOffered(isOffered);
    setIsPending(isPending);
}
