#include "platform/face/Warp.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Two neighbouring pixels are worked on at once, each channel with room to be multiplied by a share out of 256.
using Bytes = quint8 __attribute__((vector_size(16)));
using Channels = quint16 __attribute__((vector_size(16)));
using Pairs = quint64 __attribute__((vector_size(16)));

constexpr quint64 opaquePair = 0xff000000ff000000;
constexpr int stripWidth = 64;

quint64 pairAt(const QRgb *first)
{
    return qFromUnaligned<quint64>(first);
}

// Blue, green, red and alpha of the first pixel, then of the second.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
Channels widened(quint64 pixels)
{
    return Channels(
        __builtin_shufflevector(Bytes(Pairs{pixels}), Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

QRgb narrowed(Channels channels)
{
    using Narrow = quint8 __attribute__((vector_size(8)));
    return QRgb(quint64(__builtin_convertvector(channels, Narrow)));
}

Channels mixed(Channels first, Channels second, quint16 shareOfSecond)
{
    return ((first << 8) + (second - first) * shareOfSecond) >> 8;
}

qint64 toFixed(qreal value)
{
    return std::llround(value * 65536);
}

qint64 floorDivision(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    return quotient - (numerator % denominator != 0 && (numerator < 0) != (denominator < 0));
}

/// The steps i, from 0 to `count`, at which `start + i * step` lies from 0 to `highest`: the first and one past the
/// last.
std::pair<qint64, qint64> stepsWithin(qint64 start, qint64 step, qint64 highest, qint64 count)
{
    qint64 first = 0;
    qint64 end = count;
    if (step > 0) {
        first = floorDivision(step - 1 - start, step);
        end = floorDivision(highest - start, step) + 1;
    } else if (step < 0) {
        first = floorDivision(start - highest - step - 1, -step);
        end = floorDivision(start, -step) + 1;
    } else if (start < 0 || start > highest) {
        end = 0;
    }
    first = std::clamp<qint64>(first, 0, count);
    return {first, std::clamp<qint64>(end, first, count)};
}

} // namespace

void warpOnto(QImage &target, const QImage &source, const QTransform &toTarget, qreal opacity)
{
    bool isInvertible = false;
    const QTransform toSource = toTarget.inverted(&isInvertible);
    if (!isInvertible || source.isNull())
        return;

    const QRect area = toTarget.mapRect(QRectF(source.rect())).intersected(target.rect()).toAlignedRect();
    const auto *texels = reinterpret_cast<const QRgb *>(source.constBits());
    const qsizetype stride = source.bytesPerLine() / qsizetype(sizeof(QRgb));
    const quint64 lastColumn = source.width() - 1;
    const quint64 lastRow = source.height() - 1;
    const qint64 stepU = toFixed(toSource.m11());
    const qint64 stepV = toFixed(toSource.m12());
    const auto strength = quint16(std::clamp(opacity, 0.0, 1.0) * 256);
    const qint64 highestU = qint64(lastColumn << 16) - 1;
    const qint64 highestV = qint64(lastRow << 16) - 1;

    const auto blendRow = [&](QRgb *pixel, qint64 count, qint64 u, qint64 v) {
        for (const QRgb *last = pixel + count; pixel != last; ++pixel, u += stepU, v += stepV) {
            const QRgb *upper = texels + (v >> 16) * stride + (u >> 16);
            const quint64 above = pairAt(upper);
            const quint64 below = pairAt(upper + stride);
            if ((above | below) == 0)
                continue;
            // Inside a patch of one opaque colour, as most of a drawing is, the blend would give that colour.
            if (above == below && quint32(above) == quint32(above >> 32) && (above & opaquePair) == opaquePair
                && strength == 256) {
                *pixel = QRgb(above);
                continue;
            }

            const Channels sides = mixed(widened(above), widened(below), v >> 8 & 0xff);
            const Channels right = __builtin_shufflevector(sides, sides, 4, 5, 6, 7, 4, 5, 6, 7);
            Channels colour = mixed(sides, right, u >> 8 & 0xff);
            if (strength < 256 || (above & below & opaquePair) != opaquePair) {
                colour = colour * strength >> 8;
                colour += widened(*pixel) * quint16(256 - colour[3]) >> 8;
            }
            *pixel = narrowed(colour) | 0xff000000;
        }
    };

    // The row's part that lands between the outermost pixels of the source, and where in the source it starts.
    struct Row
    {
        QRgb *pixels;
        qint64 first, end, u, v;
    };
    std::vector<Row> rows;
    rows.reserve(size_t(area.height()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QPointF start = toSource.map(QPointF(area.left() + 0.5, y + 0.5)) - QPointF(0.5, 0.5);
        const qint64 startU = toFixed(start.x());
        const qint64 startV = toFixed(start.y());
        const auto [firstU, endU] = stepsWithin(startU, stepU, highestU, area.width());
        const auto [firstV, endV] = stepsWithin(startV, stepV, highestV, area.width());
        rows.push_back({reinterpret_cast<QRgb *>(target.scanLine(y)) + area.left(), std::max(firstU, firstV),
                        std::min(endU, endV), startU, startV});
    }

    // The rows are walked in strips: a whole row of a turned picture touches a new source row every few pixels, too
    // many for the caches to keep until the next row, and took twice as long.
    for (qint64 left = 0; left < area.width(); left += stripWidth) {
        for (const Row &row : rows) {
            const qint64 first = std::max(row.first, left);
            const qint64 end = std::min(row.end, left + stripWidth);
            if (first < end)
                blendRow(row.pixels + first, end - first, row.u + first * stepU, row.v + first * stepV);
        }
    }
}
