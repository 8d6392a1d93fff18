#pragma once

#include "platform/face/tracker/Crop.h"
#include "platform/face/tracker/CropHistory.h"
#include "platform/face/tracker/Network.h"

/// Looks for faces in a whole picture. It finds them only roughly; the mesh model does the rest.
class FaceDetector
{
public:
    explicit FaceDetector(QByteArrayView model);

    bool isValid() const { return _network.isValid(); }

    /// Boxes with the eyes level, the likeliest first. One face gives several. `isSearching` says that no face is
    /// followed, so that each frame is searched in turn: a frame too dim to show a face through its noise is then
    /// searched again averaged with the frames before it, as the camera's noise changes from frame to frame and a face
    /// held before it mostly does not.
    QList<Crop> detect(const CameraImage &image, bool isSearching);

private:
    /// The boxes that the network finds in the square of the picture sampled into its input, the likeliest first.
    QList<Crop> _boxesIn(const Crop &square);

    Network _network;
    CropHistory _history; ///< Of the whole picture, over the frames searched in a row
};
