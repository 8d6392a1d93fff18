#include "room/filters/ColorGrading.h"

namespace {

constexpr int levels = 64;

/// The upper six bits of red, green and blue, side by side.
constexpr QRgb indexOf(QRgb pixel)
{
    return (pixel >> 6 & 0x3f000) | (pixel >> 4 & 0xfc0) | (pixel >> 2 & 0x3f);
}

constexpr int valueOf(int level)
{
    return level * 255 / (levels - 1);
}

} // namespace

ColorGrading::ColorGrading(const LookupTable &table)
{
    _colours.reserve(qsizetype(levels) * levels * levels);
    for (int red = 0; red < levels; ++red) {
        for (int green = 0; green < levels; ++green) {
            for (int blue = 0; blue < levels; ++blue)
                _colours.append(table.map(qRgb(valueOf(red), valueOf(green), valueOf(blue))));
        }
    }
}

void ColorGrading::operator()(QImage &image) const
{
    // Pixels that others share, such as the camera's own, go into a new image: writing to them would copy them first.
    const QImage shared
        = image.isDetached() ? QImage() : std::exchange(image, QImage(image.size(), QImage::Format_RGB32));
    const QImage &source = shared.isNull() ? image : shared;
    const QRgb *colours = _colours.constData();
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        std::transform(row, row + image.width(), reinterpret_cast<QRgb *>(image.scanLine(y)),
                       [colours](QRgb pixel) { return colours[indexOf(pixel)]; });
    }
}
