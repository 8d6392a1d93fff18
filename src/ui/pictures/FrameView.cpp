#include "ui/pictures/FrameView.h"

#include "ui/pictures/Crop.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

/// Makes the corners transparent. Only their pixels are painted, and no shader is needed.
QImage withRoundCorners(QImage image, qreal radius)
{
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    radius = std::min({radius, image.width() / 2.0, image.height() / 2.0});
    QPainterPath corners;
    corners.addRect(image.rect());
    corners.addRoundedRect(image.rect(), radius, radius);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
    painter.end();
    return image;
}

} // namespace

FrameView::FrameView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &FrameView::lookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

void FrameView::setImage(const QImage &image)
{
    const bool hadImage = hasImage();
    _image = image;
    update();
    Q_EMIT imageChanged();
    if (hadImage != hasImage())
        Q_EMIT hasImageChanged();
}

QSGNode *FrameView::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (_image.isNull() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }

    QImage shown = _image;
    QRect source = cropToFill(_image.size(), size(), _topShare);
    if (_radius > 0) {
        shown = withRoundCorners(_image.copy(source), _radius * source.width() / width());
        source = shown.rect();
    }

    auto *node = oldNode ? static_cast<QSGImageNode *>(oldNode) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(shown));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setTextureCoordinatesTransform(_mirrored ? QSGImageNode::MirrorHorizontally : QSGImageNode::NoTransform);
    node->setSourceRect(source);
    node->setRect(boundingRect());
    return node;
}
