#pragma once

#include <QColor>
#include <QImage>

/// Apart by more than compression explains.
inline bool differ(const QColor &a, const QColor &b, int tolerance = 45)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > tolerance;
}

/// How many pixels are of a bright colour, which video blurs into what lies around it.
inline int pixelsOf(const QColor &colour, const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += !differ(image.pixelColor(x, y), colour, 80);
    }
    return count;
}
