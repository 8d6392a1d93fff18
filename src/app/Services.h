#pragma once

#include "app/Options.h"
#include "platform/engine/KeyValueStore.h"
#include "platform/engine/Reachability.h"

/// The Linux implementation of every platform service. Making one publishes it; a port to a phone replaces this list.
struct Services
{
    explicit Services(const Options &options);

    KeyValueStore store;
    SystemReachability reachability;
};
