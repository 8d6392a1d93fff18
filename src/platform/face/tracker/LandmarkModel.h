#pragma once

#include "platform/face/tracker/ClippedSkin.h"
#include "platform/face/tracker/CropHistory.h"
#include "platform/face/tracker/Landmarks.h"
#include "platform/face/tracker/Network.h"

/// Measures the face in a crop that shows one. A second network looks closer at the lips: without it an open mouth
/// comes out at a third of its size.
class LandmarkModel
{
public:
    struct Measurement
    {
        float presence = 0; ///< How sure the model is that this is a face, from 0 to 1
        Landmarks landmarks;
        float noise = 0; ///< How far the camera's noise spread, in levels, in the patch the model saw
        bool isSettled = true; ///< Whether the crop was seen through no more noise than the next frames will be
        bool isChanged = false; ///< Whether the crop's average started afresh on it, the face having changed
    };

    explicit LandmarkModel(QByteArrayView model);

    bool isValid() const { return _mesh.isValid() && _lips.isValid(); }
    Measurement measure(const CameraImage &image, const Crop &crop) { return _measure(image, crop, _skin, &_history); }
    /// The same picture measured once more, in another crop, leaving the frames averaged so far, and whether the skin
    /// is clipped, as they are.
    Measurement measureAgain(const CameraImage &image, const Crop &crop)
    {
        ClippedSkin skin = _skin;
        return _measure(image, crop, skin, nullptr);
    }

    /// Forgets whether the face followed so far had its skin clipped: the next may be someone else's.
    void forgetFace() { _skin = {}; }

private:
    Measurement _measure(const CameraImage &image, const Crop &crop, ClippedSkin &skin, CropHistory *history);
    void _refineLips(Landmarks &inPatch);

    Network _mesh;
    Network _lips;
    CropHistory _history;
    ClippedSkin _skin;
};
