#pragma once

#include "platform/face/tracker/Crop.h"

#include <deque>
#include <functional>
#include <span>
#include <vector>

/// What one crop of the camera showed over the last frames. A camera's noise differs from frame to frame where the face
/// does not, so in a dim picture, whose noise is gained with the face, the frames are averaged where they agree.
class CropHistory
{
public:
    /// Gives a frame's raw RGB levels as a crop shows them.
    using Sampler = std::function<void(const Crop &, std::span<float>)>;
    /// Takes `levels`, the raw RGB levels of `crop` in the frame `frame`, which `sampleIn` samples in any other crop,
    /// and gives them back averaged with those of the frames before it, wherever they differ by no more than the noise.
    /// A crop moved sees the frames before afresh, a face changed in many places starts the average afresh, and the
    /// same frame seen again gets what it got the first time.
    void average(std::span<float> levels, const Crop &crop, qint64 frame, Sampler sampleIn);
    void reset()
    {
        _frames = 0;
        _isChanged = false;
        _kept.clear();
    }
    /// Whether the crop is being averaged, if only from the last frame on: it has been since it was last reset.
    bool isStarted() const { return _frames > 0; }
    /// Whether the last levels given back were averaged with those of a frame before them.
    bool isAveraging() const { return _frames > 1; }
    /// Whether the last frame started the average afresh because the face had changed in many places at once: another
    /// expression, which the camera's noise does not make. Measured again in another crop, the frame still tells it.
    bool isChanged() const { return _isChanged; }
    /// Whether the crop is seen through no more of the noise than it will be once the average holds all the frames it
    /// weighs: true when no frames are averaged at all.
    bool isSettled() const;

private:
    /// A frame in the average, as it was taken in.
    struct Kept
    {
        Sampler sample;
        float noise; ///< How far it was from the average, in levels
        float share; ///< Its share of the average as it was taken in
    };
    void _take(std::span<const float> levels, float noise, float share);
    void _seeAgainIn(const Crop &crop, size_t size);

    std::deque<Kept> _kept; ///< The last frames of the average, the newest last
    std::vector<float> _average;
    Crop _crop;
    qint64 _frame = 0;
    int _frames = 0; ///< How many frames the average holds
    bool _isChanged = false;
    float _noiseLeft = 1; ///< The share of one frame's noise (its variance) that the average still holds
};
