#pragma once

#include "platform/engine/Component.h"

class FramePush;
class QuilloRoom;
class RoomMembers;
struct EventData;

/// Keeps the record of members as players come and go, and lets the rest of the app and the other devices know.
class RoomPresence : public Component
{
public:
    RoomPresence(QuilloRoom *room, RoomMembers *members, FramePush *framePush);

protected:
    void start() override;

private:
    void onJoinChannelSuccess(const QString &channelId, quint32 uid);
    void onUserJoined(quint32 uid);
    void onUserOffline(const QString &uid);
    void onEventQuitApp(const EventData &event);
    void onEventPlayerState(const EventData &event);

    void sendEventUserJoined();
    void checkIfRoomFull();

    QuilloRoom *_room;
    RoomMembers *_members;
    FramePush *_framePush;
};
