#pragma once

#include "platform/engine/Callback.h"

#include <vector>

/// Something that happens, and those who want to hear of it.
///
/// Listeners are called in the order they were added. One that is added or removed while the event is being raised
/// counts from the next raise; one whose owner has gone, or whose scene was unloaded, is never called again.
template<typename... Args>
class Event
{
public:
    template<typename Owner, typename Function>
    void addListener(Owner *owner, Function function)
    {
        std::erase_if(_listeners, [](const auto &listener) { return !listener; });
        _listeners.emplace_back(owner, std::move(function));
    }

    /// Removes all that this owner added.
    void removeListener(const QObject *owner)
    {
        std::erase_if(_listeners, [owner](const auto &listener) { return listener.owner() == owner; });
    }

    void raise(const Args &...args) const
    {
        for (const auto &listener : std::vector(_listeners))
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> _listeners;
};
