/*
 * Paints the image, or a shared default, as the brush of a rounded rectangle, cropped and scaled
 * beforehand to the pixels it will cover. A new image or radius asks for a repaint, a new size
 * changes the implicit size.
 */
#include "ui/pictures/Avatar.h"

#include "ui/pictures/Crop.h"
#include "ui/pictures/Icon.h"

#include <QPainter>

Avatar::Avatar(QQuickItem *parent)
    : PaintedItem(parent)
{
    setImplicitSize(_size, _size);
    connect(this, &Avatar::sizeChanged, this, [this] { setImplicitSize(_size, _size); });
}

QImage Avatar::defaultPicture()
{
    static const QImage picture = [] {
        QImage image(320, 320, QImage::Format_RGB32);
        QPainter painter(&image);
        Icon::draw(painter, QStringLiteral("default-profile"), Qt::white, image.rect());
        painter.end();
        return image;
    }();
    return picture;
}

void Avatar::setImage(const QImage &image)
{
    // Compares the shared data, not the pixels: an equal picture loaded twice counts as a new one.
    if (image.cacheKey() == _image.cacheKey())
        return;
    _image = image;
    update();
    Q_EMIT imageChanged();
}

void Avatar::setRadius(qreal radius)
{
    if (std::exchange(_radius, radius) == radius)
        return;
    update();
    Q_EMIT radiusChanged();
}

void Avatar::paint(QPainter *painter)
{
    const QImage picture = _image.isNull() ? defaultPicture() : _image;
    const QSizeF pixels = painter->deviceTransform().mapRect(boundingRect()).size();
    // A painter shrinks by sampling, which turns a large photo to grit; QImage averages.
    const QImage fitted = picture.copy(cropToFill(picture.size(), pixels))
                              .scaled(pixels.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A size that rounds to 0 pixels gives a null image, by whose width the brush could not be
    // scaled.
    if (fitted.isNull())
        return;

    QBrush brush(fitted);
    brush.setTransform(QTransform::fromScale(width() / fitted.width(), height() / fitted.height()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // The default radius is infinite, so the half sizes hold and make a square item a circle.
    painter->drawRoundedRect(boundingRect(), qMin(_radius, width() / 2), qMin(_radius, height() / 2));
}
