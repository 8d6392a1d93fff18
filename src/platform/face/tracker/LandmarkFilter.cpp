/*
 * Moves each landmark towards its new measurement by a share that grows with its own smoothed
 * speed. Both lists keep the length of the first measurement after a reset.
 */
#include "platform/face/tracker/LandmarkFilter.h"

#include <numbers>

namespace {

constexpr float framesPerSecond = 30;
constexpr float restingCutoff = 0.1f; // hertz
constexpr float cutoffPerSpeed = 50;
constexpr float velocityCutoff = 1.5f;

// The share of a new value in a low-pass filter's output.
float shareOfNew(float cutoff)
{
    // At the resting cutoff of 0.1 this gives 1 / (1 + 30 / 0.628), about 0.02.
    return 1 / (1 + framesPerSecond / (2 * std::numbers::pi_v<float> * cutoff));
}

} // namespace

const Landmarks &LandmarkFilter::apply(const Landmarks &measured)
{
    if (_smoothed.isEmpty()) {
        _velocities.fill({}, measured.size());
        return _smoothed = measured;
    }
    const auto faceWidth = float(boxAround(measured).size.width());
    for (qsizetype i = 0; i < measured.size(); ++i) {
        const QVector3D step = measured[i] - _smoothed[i];
        _velocities[i] += shareOfNew(velocityCutoff) * (step * framesPerSecond / faceWidth - _velocities[i]);
        _smoothed[i] += shareOfNew(restingCutoff + cutoffPerSpeed * _velocities[i].length()) * step;
    }
    return _smoothed;
}
