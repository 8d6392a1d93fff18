#pragma once

#include "lobby/common/LatestReply.h"
#include "platform/engine/Component.h"

/// What the add-friend button on a video tile does.
class FriendRequest : public Component
{
    Q_OBJECT
    QML_ELEMENT

    ZIB_PROPERTY(QString, userId, setUserId)
    /// Nothing has been sent to this user, who is no friend yet.
    ZIB_PROPERTY(bool, isOffered, setIsOffered, true)
    /// A request has gone out and has had no answer yet.
    ZIB_PROPERTY(bool, isPending, setIsPending, false)
    /// This user has asked the player, who may say yes here.
    ZIB_PROPERTY(bool, isAsked, setIsAsked, false)

public:
    explicit FriendRequest(QObject *parent = nullptr);

    Q_INVOKABLE void onTapInviteFriend();

private:
    void _offer(bool isOffered, bool isPending);
    /// Asks the backend whether a request waits already, either way: sent before, from another device, or to the
    /// player.
    void _learnRequest();

    LatestReply _reply;
};
