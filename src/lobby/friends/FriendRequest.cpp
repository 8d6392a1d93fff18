#include "lobby/friends/FriendRequest.h"

#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "lobby/common/SayFailure.h"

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
    NetworkAPIManager::inviteFriend(
        {{"invitedUserId", userId()}}, {},
        sayFailure(this, "[AddFriendButton] inviteFriend error:", tr("You can’t ask this player to be friends."),
                   [this] { _offer(true, false); }));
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
