#pragma once

#include "core/net/Parser.h"

/// One real-time message, or a local happening, which needs no action.
struct EventData
{
    QString action;
    Json data;

    EventData() = default;
    /// From the envelope {"action", "data"}.
    explicit EventData(const Json &obj)
        : action(Parser::getString(obj, "action"))
        , data(Parser::getObject(obj, "data"))
    {
    }

    static EventData make(const QString &action, Json data)
    {
        EventData event;
        event.action = action;
        event.data = std::move(data);
        return event;
    }
    static EventData local(Json data) { return make({}, std::move(data)); }

    QString stringify() const { return toText(Json{{"action", action}, {"data", data}}); }
};
