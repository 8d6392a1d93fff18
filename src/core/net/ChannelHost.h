#pragma once

#include "platform/engine/Published.h"

#include <QString>

/// What the backend's client needs of the room: the video channel that the player is in, which a new socket goes
/// back to and the pings name.
class ChannelHost : public Published<ChannelHost>
{
public:
    virtual ~ChannelHost() = default;

    virtual QString channelId() const = 0;
};

/// The channel that the player is in; none while no room runs.
inline QString currentChannelId()
{
    const ChannelHost *host = ChannelHost::instance();
    return host ? host->channelId() : QString();
}
