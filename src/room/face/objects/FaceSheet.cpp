/*
 * Paints a flat object by warping a cached raster onto the picture. paint() gets the plane's
 * transform, has _rasterise() renew the raster if its resolution no longer suits, and maps raster
 * pixels to centimetres and on to the picture. The virtual draw() runs only on renewal, so
 * whatever changes its result must go through redraw(), which empties the raster.
 */
#include "room/face/objects/FaceSheet.h"

#include "platform/face/Warp.h"

#include <QPainter>

namespace {

constexpr qreal smallestRaster = 16;
constexpr qreal largestRaster = 1024;
constexpr QMargins clearBorder(1, 1, 1, 1);

} // namespace

FaceSheet::FaceSheet(QObject *parent)
    : FaceObject(parent)
{
    connect(this, &FaceSheet::widthChanged, this, &FaceSheet::redraw);
    connect(this, &FaceSheet::heightChanged, this, &FaceSheet::redraw);
}

void FaceSheet::paint(QPainter &painter, const FaceProjection &projection)
{
    const QSizeF size(_width, _height > 0 ? _height : _width * naturalProportion());
    std::optional<QTransform> plane = _billboard ? projection.billboard() : projection.plane();
    if (!plane || size.isEmpty())
        return;
    // A negative determinant means the sheet is seen from behind; flipping x keeps its content
    // unmirrored.
    if (plane->determinant() < 0)
        plane->scale(-1, 1);

    const qreal pixelsPerCentimetre
        = qMax(std::hypot(plane->m11(), plane->m12()), std::hypot(plane->m21(), plane->m22()));
    _rasterise(size, qMax(size.width(), size.height()) * pixelsPerCentimetre);
    const QSizeF drawn = _raster.size().shrunkBy(clearBorder);
    // The border is left out of the scale but counted in the centring: 10 cm over 200 drawn pixels
    // is 0.05 cm each, and the border falls just outside the sheet.
    plane->scale(size.width() / drawn.width(), size.height() / drawn.height());
    plane->translate(-_raster.width() / 2.0, -_raster.height() / 2.0);
    warpOnto(*static_cast<QImage *>(painter.device()), _raster, *plane, painter.opacity());
}

// A raster lasts until it would have to be stretched, which blurs, or halved, which flickers.
void FaceSheet::_rasterise(QSizeF size, qreal shownSide)
{
    const qreal needed = std::clamp(shownSide, smallestRaster, largestRaster);
    const qreal side = qMax(_raster.width(), _raster.height());
    // For a needed side of 200 the raster gets 250 pixels plus 2 of border. Those 252 serve until
    // the need drops to 126 or reaches 280. An emptied raster has side 0 and never passes.
    if (side > 0.9 * needed && side < 2 * needed)
        return;

    const QSize pixels = size.scaled(1.25 * needed, 1.25 * needed, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});
    _raster = QImage(pixels.grownBy(clearBorder), QImage::Format_ARGB32_Premultiplied);
    _raster.fill(Qt::transparent);
    QPainter painter(&_raster);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(clearBorder.left(), clearBorder.top());
    painter.setClipRect(QRect({}, pixels));
    draw(painter, QRectF({}, pixels));
}
