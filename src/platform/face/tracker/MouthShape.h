#pragma once

#include "platform/face/CameraImage.h"
#include "platform/face/FrameData.h"

/// What the mouth and cheeks do in one frame, in spans of the eyes. Each measure grows as the face laughs or opens its
/// mouth.
struct MouthShape
{
    float gap = 0; ///< Between the lips
    float width = 0; ///< From corner to corner
    std::array<float, 2> lift{}; ///< How far each corner (61, then 291) is above the middle of the lips
    std::array<float, 2> height{}; ///< How far each corner is above the eyes: below them, so less than 0
    float cheeks = 0; ///< How far the corners are from the eyes, negated: raised cheeks pull them up
    float teeth = 0; ///< How much of the open mouth shows teeth, as a share of the eyes' span squared

    /// `face` is one that the tracker has just measured in `image`, through camera noise that spread `noise` levels in
    /// the patch the model saw.
    static MouthShape of(const Face &face, const CameraImage &image, float noise = 0);
};
