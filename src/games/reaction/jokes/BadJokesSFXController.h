#pragma once

#include "core/events/EventData.h"
#include "platform/engine/Component.h"

/// The sound buttons. Anyone may tap one at any time, and every device plays it.
class BadJokesSFXController : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void onTapSFXButton(const QString &sfxName);

Q_SIGNALS:
    void played(const QString &sound);

protected:
    void start() override;

private:
    void onEventGame(const EventData &event);
};
