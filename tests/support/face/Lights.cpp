#include "support/face/Lights.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>
#include <random>
#include <vector>

namespace {

// The draw of the noise that `drawnAfresh` asks for while it lights a picture; 0 outside it.
thread_local unsigned freshDraw = 0;

// Drawn afresh for each frame, a whole picture's noise would cost more than the tracking: a long strip of it, read
// from a place of the draw's own, is as good.
float freshNoise(size_t at)
{
    static const std::vector<float> strip = [] {
        std::mt19937 random(5);
        std::normal_distribution<float> noise;
        std::vector<float> values((1 << 22) + 1);
        for (float &value : values)
            value = noise(random);
        return values;
    }();
    return strip[at % strip.size()];
}

// Each channel of each pixel through `change`, then the noise.
QImage mapped(const QImage &picture, const std::function<float(float value, int channel)> &change, float sigma = 0,
              unsigned seed = 7)
{
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0, sigma > 0 ? sigma : 1);
    size_t at = freshDraw == 0 ? 0 : std::mt19937(seed * 7919 + freshDraw)();
    const auto drawn = [&] { return freshDraw == 0 ? noise(random) : freshNoise(at++) * sigma; };
    for (QRgb &pixel : std::span(reinterpret_cast<QRgb *>(out.bits()), size_t(out.sizeInBytes()) / 4)) {
        const auto channel = [&](int value, int index) {
            const float changed = change(float(value), index) + (sigma > 0 ? drawn() : 0);
            return int(std::clamp(std::round(changed), 0.0f, 255.0f));
        };
        pixel = qRgb(channel(qRed(pixel), 0), channel(qGreen(pixel), 1), channel(qBlue(pixel), 2));
    }
    return out;
}

// The picture shrunk about its middle, as a face further from the camera, on the colour of its corner.
QImage far(const QImage &picture, qreal scale)
{
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(picture.pixel(0, 0));
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF size = QSizeF(picture.size()) * scale;
    painter.drawImage(
        QRectF(QPointF((picture.width() - size.width()) / 2, (picture.height() - size.height()) / 2), size), picture);
    return out;
}

} // namespace

QImage Lights::tinted(const QImage &picture, float red, float green, float blue)
{
    const std::array gains{red, green, blue};
    return mapped(picture, [&](float value, int channel) { return value * gains[size_t(channel)]; });
}

QImage Lights::dimmed(const QImage &picture, float share, float sigma, unsigned seed)
{
    return mapped(
        picture, [&](float value, int) { return value * share; }, sigma, seed);
}

QImage Lights::flattened(const QImage &picture, float contrast, float sigma, unsigned seed)
{
    return mapped(
        picture, [&](float value, int) { return 128 + (value - 128) * contrast; }, sigma, seed);
}

QImage Lights::gamma(const QImage &picture, float power)
{
    return mapped(picture, [&](float value, int) { return 255 * std::pow(value / 255, power); });
}

QImage Lights::brightAt(const QImage &picture, float gain, qreal scale)
{
    return dimmed(scale < 1 ? far(picture, scale) : picture, gain, 0);
}

QImage Lights::jpeg(const QImage &picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", quality);
    return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
}

QImage Lights::glared(const QImage &picture, float veil)
{
    return mapped(picture, [&](float value, int) { return value + (255 - value) * veil; });
}

QImage Lights::drawnAfresh(const Light &light, const QImage &picture, unsigned draw)
{
    freshDraw = draw;
    QImage out = light.apply(picture);
    freshDraw = 0;
    return out;
}

QList<Lights::Light> Lights::all()
{
    return {
        {"studio", [](const QImage &picture) { return picture; }},
        {"warm lamp", [](const QImage &picture) { return tinted(picture, 1.15f, 1, 0.75f); }},
        {"tungsten", [](const QImage &picture) { return tinted(picture, 1.25f, 0.95f, 0.55f); }},
        // Warmer than tungsten, as a candle's or a sodium lamp's light: a pale skin's red is clipped to white.
        {"candle", [](const QImage &picture) { return tinted(picture, 1.3f, 0.9f, 0.4f); }},
        {"dim room", [](const QImage &picture) { return dimmed(picture, 0.15f, 10); }},
        {"very dim", [](const QImage &picture) { return dimmed(picture, 0.05f, 3); }},
        {"gamma 0.5", [](const QImage &picture) { return gamma(picture, 0.5f); }},
        // The same light on a face as near as the studio's, to tell what the light does from what the distance does.
        {"bright", [](const QImage &picture) { return brightAt(picture, 2.2f, 1); }},
        {"bright and far", [](const QImage &picture) { return brightAt(picture, 2.2f, 0.65); }},
        {"bright and farther", [](const QImage &picture) { return brightAt(picture, 2.2f, 0.45); }},
        {"flat and noisy", [](const QImage &picture) { return flattened(picture, 0.2f, 15); }},
        {"mirrored", [](const QImage &picture) { return picture.mirrored(true, false); }},
        {"jpeg 92", [](const QImage &picture) { return jpeg(picture, 92); }},
    };
}

QList<Lights::Light> Lights::variants()
{
    const auto light = [](const char *name, std::function<QImage(const QImage &)> apply) {
        return Light{name, std::move(apply)};
    };
    return {
        light("warm 1.1 0.8", [](const QImage &picture) { return tinted(picture, 1.1f, 1, 0.8f); }),
        light("warm 1.2 0.7", [](const QImage &picture) { return tinted(picture, 1.2f, 1, 0.7f); }),
        light("tungsten 1.2 0.6", [](const QImage &picture) { return tinted(picture, 1.2f, 0.95f, 0.6f); }),
        light("tungsten 1.3 0.5", [](const QImage &picture) { return tinted(picture, 1.3f, 0.95f, 0.5f); }),
        light("dim 10% noise 12", [](const QImage &picture) { return dimmed(picture, 0.1f, 12, 11); }),
        light("dim 20% noise 8", [](const QImage &picture) { return dimmed(picture, 0.2f, 8, 12); }),
        light("dim 15% noise 10 seed 13", [](const QImage &picture) { return dimmed(picture, 0.15f, 10, 13); }),
        light("very dim 4%", [](const QImage &picture) { return dimmed(picture, 0.04f, 3, 14); }),
        light("very dim 6%", [](const QImage &picture) { return dimmed(picture, 0.06f, 3, 15); }),
        light("gamma 0.4", [](const QImage &picture) { return gamma(picture, 0.4f); }),
        light("gamma 0.6", [](const QImage &picture) { return gamma(picture, 0.6f); }),
        light("bright 2.0", [](const QImage &picture) { return brightAt(picture, 2.0f, 1); }),
        light("bright 2.6", [](const QImage &picture) { return brightAt(picture, 2.6f, 1); }),
        light("bright 2.0 far 0.7", [](const QImage &picture) { return brightAt(picture, 2.0f, 0.7); }),
        light("bright 2.6 far 0.6", [](const QImage &picture) { return brightAt(picture, 2.6f, 0.6); }),
        light("bright 2.0 farther 0.5", [](const QImage &picture) { return brightAt(picture, 2.0f, 0.5); }),
        light("bright 2.6 farther 0.4", [](const QImage &picture) { return brightAt(picture, 2.6f, 0.4); }),
        light("bright 2.3 farther 0.35", [](const QImage &picture) { return brightAt(picture, 2.3f, 0.35); }),
        light("flat 0.15 noise 18", [](const QImage &picture) { return flattened(picture, 0.15f, 18, 16); }),
        light("flat 0.25 noise 12", [](const QImage &picture) { return flattened(picture, 0.25f, 12, 17); }),
        light("jpeg 85", [](const QImage &picture) { return jpeg(picture, 85); }),
        light("jpeg 95", [](const QImage &picture) { return jpeg(picture, 95); }),
        light("mirrored jpeg 90", [](const QImage &picture) { return jpeg(picture.mirrored(true, false), 90); }),
        // Two of the lights at once, each as in the first list: a tint on a dim or a bright room, a dim room through
        // the camera's compression or further off, the flat picture brighter or warmer.
        light("warm dim room",
              [](const QImage &picture) { return dimmed(tinted(picture, 1.15f, 1, 0.75f), 0.15f, 10, 18); }),
        light("tungsten dim room",
              [](const QImage &picture) { return dimmed(tinted(picture, 1.25f, 0.95f, 0.55f), 0.15f, 10, 19); }),
        light("warm bright", [](const QImage &picture) { return brightAt(tinted(picture, 1.15f, 1, 0.75f), 2.2f, 1); }),
        light("tungsten bright",
              [](const QImage &picture) { return brightAt(tinted(picture, 1.25f, 0.95f, 0.55f), 2.2f, 1); }),
        light("warm bright and far",
              [](const QImage &picture) { return brightAt(tinted(picture, 1.15f, 1, 0.75f), 2.2f, 0.65); }),
        light("dim room jpeg 85", [](const QImage &picture) { return jpeg(dimmed(picture, 0.15f, 10, 20), 85); }),
        light("dim room far", [](const QImage &picture) { return dimmed(brightAt(picture, 1, 0.65), 0.15f, 10, 21); }),
        light("flat and noisy brighter",
              [](const QImage &picture) { return dimmed(flattened(picture, 0.2f, 15, 22), 1.25f, 0); }),
        light("flat and noisy warm",
              [](const QImage &picture) { return tinted(flattened(picture, 0.2f, 15, 23), 1.15f, 1, 0.75f); }),
        // A camera as noisy as a dim room's, in a room lit as well as the studio: its patch is not gained at all.
        light("studio noise 10", [](const QImage &picture) { return dimmed(picture, 1, 10, 26); }),
        light("very dim 3%", [](const QImage &picture) { return dimmed(picture, 0.03f, 3, 24); }),
        light("very dim 8%", [](const QImage &picture) { return dimmed(picture, 0.08f, 3, 25); }),
    };
}
