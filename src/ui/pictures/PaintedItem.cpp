/*
 * Paints the item into an image at its size in real pixels and hands that to the scene graph as a
 * texture. Changes of size, canvas scale, pixel ratio or visibility ask for a new picture through
 * update(); updatePaintNode() then calls the subclass's paint().
 */
#include "ui/pictures/PaintedItem.h"

#include "platform/engine/Window.h"

#include <QPainter>
#include <QSGImageNode>

namespace {

/// The software renderer can copy an upright picture as it is, which is sharper and faster than filtering it.
bool isPixelForPixel(const QQuickItem &item)
{
    return item.window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
        && qFuzzyCompare(item.mapToScene({0, 0}).y(), item.mapToScene({1, 0}).y());
}

} // namespace

PaintedItem::PaintedItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    if (Window::instance())
        connect(Window::instance()->canvas(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
}

QSGNode *PaintedItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Deleting the node frees its texture; itemChange() asks for a new one when the item shows
    // again.
    if (!isVisible() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }

    const qreal canvasScale = Window::instance() ? Window::instance()->canvas()->scale() : 1;
    // An item of 48 at canvas scale 1.5 and pixel ratio 2 gets 144 pixels, 146 with the border.
    const QSize pixels = (size() * canvasScale * window()->effectiveDevicePixelRatio()).toSize().expandedTo({1, 1});
    // A clear pixel all round gives a turned item smooth edges.
    QImage picture(pixels + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(1, 1);
    painter.scale(pixels.width() / width(), pixels.height() / height());
    // The picture with its border, in item units. Taken before paint(), which may change the
    // painter's transform, as a turned icon does.
    const QRectF area = painter.transform().inverted().mapRect(QRectF(picture.rect()));
    paint(&painter);
    painter.end();

    auto *node = oldNode ? static_cast<QSGImageNode *>(oldNode) : window()->createImageNode();
    // Without this, the texture of each repaint would be left behind.
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(picture));
    node->setFiltering(isPixelForPixel(*this) ? QSGTexture::Nearest : QSGTexture::Linear);
    node->setSourceRect(picture.rect());
    node->setRect(area);
    return node;
}

void PaintedItem::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged)
        update();
}
