#include "ui/pictures/FrameView.h"

#include "ui/pictures/Crop.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

/// A blur shows only the picture's colours, which change slowly: a new one every few frames looks the same, and
/// leaves the renderer nothing to draw again in between.
constexpr int framesPerBlur = 4;

/// Shrunk to a few pixels and stretched out again, the picture keeps only its colours. A sparse sample of it is
/// enough for them: each of the few is the mean of 64 pixels spread over its part of the picture.
QImage fewPixelsOf(const QImage &picture)
{
    const QSize few(16, std::max(1, qRound(picture.height() * 16.0 / picture.width())));
    return picture.scaled(few * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(few, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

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
    connect(this, &FrameView::lookChanged, this, &FrameView::_updateNarrower);
    connect(this, &QQuickItem::widthChanged, this, &FrameView::_updateNarrower);
    connect(this, &QQuickItem::heightChanged, this, &FrameView::_updateNarrower);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

qreal FrameView::_widthShare() const
{
    if (_image.isNull() || size().isEmpty())
        return 1;
    const QRect source = cropToShow(_image.size(), size(), _topShare, _minimumShownShare);
    return std::min(1.0, source.width() * height() / (source.height() * width()));
}

void FrameView::_updateNarrower()
{
    if (const bool isNarrower = _widthShare() < 0.99; isNarrower != _isNarrower) {
        _isNarrower = isNarrower;
        Q_EMIT isNarrowerChanged();
    }
}

void FrameView::setImage(const QImage &image)
{
    const bool hadImage = hasImage();
    const bool isResized = image.size() != _image.size();
    _image = image;
    if (isResized)
        _updateNarrower();
    if (!_blurred || isResized || hadImage != hasImage() || ++_framesSinceBlur >= framesPerBlur) {
        _framesSinceBlur = 0;
        update();
    }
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
    QRect source = cropToShow(_image.size(), size(), _topShare, _minimumShownShare);
    const qreal widthShare = _widthShare();
    QRectF target((1 - widthShare) * width() / 2, 0, widthShare * width(), height());
    if (_blurred) {
        shown = fewPixelsOf(_image);
        source = cropToFill(shown.size(), size(), _topShare);
        target = boundingRect();
    }
    if (_radius > 0) {
        shown = withRoundCorners(shown.copy(source), _radius * source.width() / target.width());
        source = shown.rect();
    }

    auto *node = oldNode ? static_cast<QSGImageNode *>(oldNode) : window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(shown));
    node->setFiltering(smooth() || _blurred ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setTextureCoordinatesTransform(_mirrored ? QSGImageNode::MirrorHorizontally : QSGImageNode::NoTransform);
    node->setSourceRect(source);
    node->setRect(target);
    return node;
}
