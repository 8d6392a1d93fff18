#pragma once

#include "core/net/Delegate.h"
#include "platform/engine/Component.h"

class ChannelJoin;
class QuilloRoom;
class RoomMembers;

/// The ways out of one channel and into the next: a friend, a public table, an invitation link, the leave button.
class ChannelMoves : public Component
{
public:
    ChannelMoves(QuilloRoom *room, RoomMembers *members, ChannelJoin *join);

    void joinFriend(const QString &userId, Delegate::BooleanDelegate onSuccess, Delegate::ErrorDelegate onError);
    void joinPublicRoom(const QString &channelId, const QString &roomName);
    void onTapLeaveChannel();
    void leaveChannel(bool isSignOut);

protected:
    void start() override;

private:
    void onEventDeepLink(const QString &invited);
    void leavingChannel();
    void _announceLeave();

    QuilloRoom *_room;
    RoomMembers *_members;
    ChannelJoin *_join;
    int _signOuts = 0;
};
