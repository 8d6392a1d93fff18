/*
 * Keeps three flags for one user: friendship on offer, request pending, and asked by them. A new
 * `userId` resets the flags to a plain offer and asks the backend what already waits; events about
 * invitations and blocks then move them on. A tap shows the request as pending before the backend
 * has answered.
 */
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
        // "invited" and "inviting" count only while friendship is on offer, so a late one can't
        // disturb a friend or a pending request; "declined" clears the question in any state.
        if (state == "friend")
            _offer(false, false);
        else if (state == "invited" && isOffered()) // from the player's other device
            _offer(false, true);
        else if (state == "inviting" || state == "declined")
            setIsAsked(state == "inviting" && isOffered());
    });
    // Nobody can ask across a block, made by either of the two; a block that the backend did not take, or that the
    // player ended on another device, leaves them strangers.
    EventManager::instance()->eventBlock.addListener(this, [this](const EventData &event) {
        if (Parser::getString(event.data, "blockUserId") != userId())
            return;
        const bool isUndone = Parser::getString(event.data, "state") == "undone";
        _offer(isUndone, false);
        if (isUndone)
            _learnRequest();
    });
    EventManager::instance()->eventUnblock.addListener(this, [this](const EventData &event) {
        if (Parser::getString(event.data, "blockUserId") == userId()) {
            _offer(true, false);
            _learnRequest();
        }
    });
}

void FriendRequest::onTapInviteFriend()
{
    // Shown before the call goes out; if it fails, the undo below brings the offer back.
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
        // By the time the reply comes, the tile may show another user, or a tap or an event may
        // have ended the offer. The newer state wins.
        if (user.userId != userId() || !isOffered())
            return;
        if (user.isInvited)
            _offer(false, true);
        else
            setIsAsked(user.isInvite);
    };
    NetworkAPIManager::getUser({{"userId", userId()}}, {_reply.renew(), onUser});
}

// Clears `isAsked` each time, so a caller that learns of a question must set it afterwards.
void FriendRequest::_offer(bool isOffered, bool isPending)
{
    // Asking back is a yes: the backend makes them friends.
    setIsAsked(false);
    setIsOffered(isOffered);
    setIsPending(isPending);
}
