#pragma once

#include "platform/engine/Published.h"

#include <QQuickItem>
#include <QQuickWindow>

/// The app's window. Scenes are laid out on a canvas of one fixed size, which is scaled to fit.
class Window : public QQuickWindow, public Published<Window>
{
    Q_OBJECT

public:
    static constexpr QSize canvasSize{750, 1334};

    /// To be called before the application object is made.
    static void chooseRenderLoop();

    Window();

    QQuickItem *canvas() const { return _canvas; }

private:
    void _fitCanvas();

    QQuickItem *_canvas;
};
