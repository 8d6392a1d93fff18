#pragma once

#include "platform/engine/Component.h"

/// For developers, and only in debug mode: the frame time at the top right, and a button that pokes the socket.
class UIDebugController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(bool, isShown, setIsShown, false)
    ZIB_PROPERTY(QString, frameTimeText, setFrameTimeText)

public:
    using Component::Component;

    /// Sends the real-time action "test", which the backend may answer or drop.
    Q_INVOKABLE void onTapTest();

protected:
    void start() override;
    void update() override;

private:
    double _deltaTime = 0; ///< Seconds a frame, each new frame weighing one tenth.
};
