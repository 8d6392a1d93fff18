#pragma once

#include "core/records/Channel.h"

/// A club. Its code scopes rooms, tables, events and the games on offer.
struct ChannelFilter : Record<ChannelFilter>
{
    QString channelFilter; ///< The club's code.
    QString channelFilterName;
    QString channelFilterUrlPhoto;

    static constexpr const char *idKey = "channelFilter";

    ChannelFilter() = default;
    explicit ChannelFilter(const Json &obj) { parse(obj); }
    explicit ChannelFilter(const Channel &channel) { channelFilter = channel.channelFilter; }

    static void fields(auto &self, auto field)
    {
        field("channelFilter", self.channelFilter);
        field("channelFilterName", self.channelFilterName);
        field("channelFilterUrlPhoto", self.channelFilterUrlPhoto);
    }
};
