/*
 * Checks warpOnto by painting the same picture twice and asking for exactly equal images. A slow
 * reference takes each target pixel back into the source, mixes the four texels there in integer
 * steps and lays the result over the target. Both start from the same repeatable noise, and the
 * cases vary the transform and the opacity. No tolerance is allowed, so a change to the rounding
 * in warpOnto has to be matched in the reference.
 */
#include "platform/face/Warp.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRandomGenerator>

namespace {

/// Every pixel of the target on its own, the slow way: where it falls in the source, and the four texels around it.
QImage warpedSlowly(QImage target, const QImage &source, const QTransform &toTarget, qreal opacity)
{
    const QTransform toSource = toTarget.inverted();
    const int strength = int(std::clamp(opacity, 0.0, 1.0) * 256);
    // The bounding box of the mapped source, widened to whole pixels and cut to the target. Its
    // left edge is also where the stepping along a row starts, so it affects rounding. Without
    // overlap the box is empty and no pixel is visited.
    const QRect area = toTarget.mapRect(QRectF(source.rect())).intersected(target.rect()).toAlignedRect();
    const auto texel = [&source](int x, int y) { return reinterpret_cast<const QRgb *>(source.constScanLine(y))[x]; };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // The same rounding to 1/65536 of a pixel, from the start of the row.
            const QPointF start = toSource.map(QPointF(area.left() + 0.5, y + 0.5)) - QPointF(0.5, 0.5);
            const qint64 steps = x - area.left();
            // The step is rounded once and then multiplied, so its error grows along the row just
            // as if it were added pixel by pixel. With the plain shift by 10, x = 12 is two steps
            // from the left edge and u is 131072, which is column 2.
            const qint64 u = std::llround(start.x() * 65536) + steps * std::llround(toSource.m11() * 65536);
            const qint64 v = std::llround(start.y() * 65536) + steps * std::llround(toSource.m12() * 65536);
            // The right and lower neighbours are read too, so the last column and row cannot be a
            // base.
            if (u < 0 || v < 0 || (u >> 16) >= source.width() - 1 || (v >> 16) >= source.height() - 1)
                continue;
            // For u = 245760, which is 3.75, column is 3 and across is 192 of 256.
            const int column = int(u >> 16), row = int(v >> 16), across = int(u >> 8 & 0xff), down = int(v >> 8 & 0xff);
            const QRgb texels[]
                = {texel(column, row), texel(column + 1, row), texel(column, row + 1), texel(column + 1, row + 1)};
            if (std::ranges::all_of(texels, [](QRgb texel) { return texel == 0; }))
                continue;
            const bool isOpaque = std::ranges::all_of(texels, [](QRgb texel) { return qAlpha(texel) == 255; });
            const QRgb under = target.pixel(x, y);
            QRgb result = 0xff000000;
            int alpha = 0;
            // Alpha comes first because the colour channels need it.
            for (int shift : {24, 16, 8, 0}) {
                const auto channel = [&](int index) { return int(texels[index] >> shift & 0xff); };
                // Down first, then across, as each step drops its fraction: 200 above 100 with
                // down = 64 gives 175.
                const int left = ((channel(0) << 8) + (channel(2) - channel(0)) * down) >> 8 & 0xffff;
                const int right = ((channel(1) << 8) + (channel(3) - channel(1)) * down) >> 8 & 0xffff;
                int value = ((left << 8) + (right - left) * across) >> 8 & 0xffff;
                if (shift == 24) {
                    alpha = strength < 256 || !isOpaque ? value * strength >> 8 : value;
                    continue;
                }
                // Colours are premultiplied, so only what lies under is weighted by the alpha. At
                // half opacity a solid 200 over 80 gives alpha 127, then 100 + 40 = 140.
                if (strength < 256 || !isOpaque)
                    value = (value * strength >> 8) + ((int(under >> shift & 0xff) * (256 - alpha)) >> 8);
                result |= QRgb(value & 0xff) << shift;
            }
            target.setPixel(x, y, result);
        }
    }
    return target;
}

/// Flat patches, soft edges, a see-through part and a clear border: what a face object's raster holds.
QImage drawing()
{
    QImage image(61, 43, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 90));
    painter.drawEllipse(QRectF(1, 1, 59, 41));
    painter.setBrush(QColor(30, 160, 220, 128));
    painter.drawRect(QRectF(10.5, 5.5, 30, 20));
    QLinearGradient gradient(0, 0, 60, 0);
    gradient.setColorAt(0, Qt::yellow);
    gradient.setColorAt(1, Qt::darkGreen);
    painter.setBrush(gradient);
    painter.drawRect(QRectF(5, 30, 50, 8));
    return image;
}

QImage background()
{
    QImage image(90, 70, QImage::Format_RGB32);
    // The fixed seed gives the same noise on each call, which the comparison relies on.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    }
    return image;
}

} // namespace

TEST(Warp, PaintsEveryPixelAsOneByOne)
{
    const QImage source = drawing();
    struct Case
    {
        const char *name;
        QTransform toTarget;
        qreal opacity;
    };
    const Case cases[] = {
        {"in place", QTransform::fromTranslate(10, 12), 1},
        {"turned", QTransform().translate(45, 35).rotate(33).translate(-30, -21), 1},
        {"turned the other way, half seen", QTransform().translate(45, 35).rotate(-121).translate(-30, -21), 0.5},
        {"mirrored and stretched", QTransform().translate(80, 3).scale(-1.3, 1.6), 1},
        {"upside down and shrunk", QTransform().translate(5, 60).scale(0.45, -0.7), 1},
        {"mostly beyond the edges", QTransform().translate(-40, 50).rotate(12).scale(1.8, 1.8), 1},
        {"beyond the target", QTransform::fromTranslate(200, 10), 1},
    };
    for (const Case &example : cases) {
        QImage target = background();
        warpOnto(target, source, example.toTarget, example.opacity);
        EXPECT_EQ(target, warpedSlowly(background(), source, example.toTarget, example.opacity)) << example.name;
    }
}
