#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

/// The lights and cameras that a face is seen in at a party, as changes to a picture taken in even white light. Each
/// adds the same noise to the same picture, so that figures can be compared from one run to the next.
namespace Lights {

struct Light
{
    QString name;
    std::function<QImage(const QImage &)> apply;
};

/// Studio light first, then the others.
QList<Light> all();
/// Each of those lights a step to either side of it, with other noise: what a reading fitted to the first may miss.
QList<Light> variants();
/// The picture in `light` with its noise drawn afresh, as the `draw`th frame of a camera, whose noise changes from
/// frame to frame where the face does not; draw 0 is the light's own noise, as `apply` gives it.
QImage drawnAfresh(const Light &light, const QImage &picture, unsigned draw);
/// Each channel multiplied, as by a lamp of that colour.
QImage tinted(const QImage &picture, float red, float green, float blue);
/// So much of the light, and the sensor noise that comes with a dim picture: a normal spread of `sigma` levels.
QImage dimmed(const QImage &picture, float share, float sigma, unsigned seed = 7);
/// The contrast about the middle grey multiplied by `contrast`, as by a cheap camera against the light, with noise.
QImage flattened(const QImage &picture, float contrast, float sigma, unsigned seed = 7);
/// Each level raised to `power` of white, as a camera's curve that lifts the shadows.
QImage gamma(const QImage &picture, float power);
/// So many times the light, on the face shrunk to `scale` of the picture about its middle, as further off.
QImage brightAt(const QImage &picture, float gain, qreal scale);
/// Through the camera's compression at `quality`.
QImage jpeg(const QImage &picture, int quality);
/// A veil of light over the whole picture, as a bright window in view lays over a phone's lens: each level is taken so
/// much of the way to white.
QImage glared(const QImage &picture, float veil);

} // namespace Lights
