#pragma once

#include "platform/engine/Component.h"

class ChannelJoin;
class QuilloRoom;

/// What becomes of the call when the app goes to the background, comes back, or quits.
class RoomLifecycle : public Component
{
public:
    RoomLifecycle(QuilloRoom *room, ChannelJoin *join);

protected:
    void start() override;

private:
    void onApplicationFocus(bool hasFocus);
    void onApplicationQuit();
    void _focusingApplication();

    QuilloRoom *_room;
    ChannelJoin *_join;
    bool _audioDisabled = false;
};
