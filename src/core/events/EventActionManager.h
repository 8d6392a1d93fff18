#pragma once

#include <QObject>

/// Turns each frame from the socket into the bus event that its action names.
class EventActionManager : public QObject
{
public:
    EventActionManager();

    void onEventActionMessage(const QString &actionMessage);
};
