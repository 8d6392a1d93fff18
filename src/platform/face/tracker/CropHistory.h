#pragma once

#include "platform/face/tracker/Crop.h"

#include <span>
#include <vector>

/// What one crop of the camera showed over the last frames. A camera's noise differs from frame to frame where the face
/// does not, so in a dim picture, whose noise is gained with the face, the frames are averaged where they agree.
class CropHistory
{
public:
    /// Takes `levels`, the raw RGB levels of `crop` in the frame `frame`, and gives them back averaged with those of
    /// the frames before it, wherever they differ by no more than the noise. A crop moved takes the average with it,
    /// a face changed in many places starts it afresh, and the same frame seen again gets what it got the first time.
    void average(std::span<float> levels, const Crop &crop, qint64 frame);
    void reset() { _frames = 0; }
    /// Whether the last levels given back were averaged with those of a frame before them.
    bool isAveraging() const { return _frames > 1; }
    /// Whether the crop is seen through no more of the noise than it will be once the average holds all the frames it
    /// weighs: true when no frames are averaged at all.
    bool isSettled() const;

private:
    std::vector<float> _average;
    Crop _crop;
    qint64 _frame = 0;
    int _frames = 0; ///< How many frames the average holds
    float _noiseLeft = 1; ///< The share of one frame's noise (its variance) that the average still holds
};
