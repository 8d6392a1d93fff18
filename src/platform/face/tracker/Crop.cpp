#include "platform/face/tracker/Crop.h"

#include "platform/face/Warp.h"

#include <QtMath>

Crop Crop::around(const QList<QPointF> &points, const QLineF &level)
{
    const qreal angle = angleOf(level);
    const QRectF box = QTransform().rotate(-angle).map(QPolygonF(points)).boundingRect();
    return {QTransform().rotate(angle).map(box.center()), box.size(), angle};
}

qreal Crop::angleOf(const QLineF &line)
{
    return qRadiansToDegrees(std::atan2(line.dy(), line.dx()));
}

Crop Crop::squared(qreal factor) const
{
    const qreal side = qMax(size.width(), size.height()) * factor;
    return {centre, {side, side}, angle};
}

QPolygonF Crop::corners() const
{
    return fromPatch(1).map(QPolygonF({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
}

qreal Crop::distanceTo(const Crop &other) const
{
    const QPolygonF mine = corners();
    const QPolygonF theirs = other.corners();
    qreal farthest = 0;
    for (qsizetype i = 0; i < mine.size(); ++i)
        farthest = qMax(farthest, QLineF(mine[i], theirs[i]).length());
    return farthest / size.width();
}

QTransform Crop::fromPatch(int side) const
{
    return QTransform::fromTranslate(centre.x(), centre.y())
        .rotate(angle)
        .scale(size.width() / side, size.height() / side)
        .translate(-side / 2.0, -side / 2.0);
}

void Crop::sample(const CameraImage &image, int side, float black, std::span<float> patch) const
{
    QImage pixels(side, side, QImage::Format_RGB32);
    pixels.fill(Qt::black);
    warpOnto(pixels, image.pixels.convertToFormat(QImage::Format_RGB32),
             image.toUpright() * fromPatch(side).inverted());

    const float step = (1 - black) / 255;
    float *out = patch.data();
    for (const QRgb pixel : std::span(reinterpret_cast<const QRgb *>(pixels.constBits()), size_t(side) * side)) {
        *out++ = black + step * float(qRed(pixel));
        *out++ = black + step * float(qGreen(pixel));
        *out++ = black + step * float(qBlue(pixel));
    }
}
