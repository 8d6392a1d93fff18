/*
 * Watches the window of `item` by polling its size in every `update`, and emits a signal when its
 * shape changes.
 */
#pragma once

#include "platform/engine/Component.h"

#include <QQuickItem>
#include <QQuickWindow>

/// Tells when the screen that an item is on turns.
class DeviceOrientation : public Component
{
    Q_OBJECT

public:
    enum class Orientation { Horizontal, Vertical };
    Q_ENUM(Orientation)

    using Component::Component;

    QPointer<QQuickItem> item;
    Orientation orientation = Orientation::Vertical;

Q_SIGNALS:
    void orientationChanged(DeviceOrientation::Orientation orientation);

protected:
    void update() override
    {
        const QWindow *window = item ? item->window() : nullptr;
        if (!window)
            return;
        const Orientation now = window->width() < window->height() ? Orientation::Vertical : Orientation::Horizontal;
        // The new value is stored before the signal goes out, so one turn is told once.
        if (std::exchange(orientation, now) != now)
            Q_EMIT orientationChanged(now);
    }
};
