/*
 * Loads a colour table from an image resource and maps colours through it by blending between
 * entries along the three channels. Place finds the two neighbouring entries for one channel, and
 * map() nests three such blends, green outermost and red innermost.
 */
#include "room/filters/LookupTable.h"

#include <QVector3D>

namespace {

/// Where a channel's value lies between two entries.
struct Place
{
    Place(int value, int side)
    {
        const float exact = float(value * (side - 1)) / 255;
        // Held to side - 2 so that entry below + 1 exists: with side 16, value 255 gives exact 15,
        // below 14 and share 1. The side must be at least 2.
        below = std::min(int(exact), side - 2);
        share = exact - float(below);
    }

    QVector3D blend(const auto &entry) const { return entry(below) * (1 - share) + entry(below + 1) * share; }

    int below;
    float share;
};

} // namespace

std::optional<LookupTable> LookupTable::named(const QString &name)
{
    const QImage texture(":/filters/" + name + ".png");
    return texture.isNull() ? std::nullopt : std::optional(LookupTable(texture));
}

LookupTable::LookupTable(const QImage &texture)
    : _texture(texture.convertToFormat(QImage::Format_RGB32))
{
}

QRgb LookupTable::map(QRgb colour) const
{
    const int side = _texture.height();
    // Indexed as one run of pixels, which works because 32-bit rows have no padding. The texture
    // must be side * side wide: green picks the row, blue the tile in it, red the column in the
    // tile.
    const auto *entries = reinterpret_cast<const QRgb *>(_texture.constBits());
    const Place red(qRed(colour), side);
    const Place green(qGreen(colour), side);
    const Place blue(qBlue(colour), side);

    const QVector3D mapped = green.blend([&](int g) {
        return blue.blend([&](int b) {
            return red.blend([&](int r) {
                const QRgb entry = entries[(g * side + b) * side + r];
                return QVector3D(float(qRed(entry)), float(qGreen(entry)), float(qBlue(entry)));
            });
        });
    });
    return qRgb(qRound(mapped.x()), qRound(mapped.y()), qRound(mapped.z()));
}
