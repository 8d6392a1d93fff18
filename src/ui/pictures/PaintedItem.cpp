#include "ui/pictures/PaintedItem.h"

#include "platform/engine/Window.h"

PaintedItem::PaintedItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, &PaintedItem::_fitTexture);
    connect(this, &QQuickItem::heightChanged, this, &PaintedItem::_fitTexture);
    if (Window::instance())
        connect(Window::instance()->canvas(), &QQuickItem::scaleChanged, this, &PaintedItem::_fitTexture);
}

void PaintedItem::_fitTexture()
{
    const qreal canvasScale = Window::instance() ? Window::instance()->canvas()->scale() : 1;
    setTextureSize((size() * canvasScale).toSize().expandedTo({1, 1}));
    update();
}
