#pragma once

#include "platform/face/tracker/Crop.h"
#include "platform/face/tracker/Network.h"

/// Looks for faces in a whole picture. It finds them only roughly; the mesh model does the rest.
class FaceDetector
{
public:
    explicit FaceDetector(QByteArrayView model);

    bool isValid() const { return _network.isValid(); }

    /// Boxes with the eyes level, the likeliest first. One face gives several.
    QList<Crop> detect(const CameraImage &image);

private:
    /// The boxes that the network finds in the square of the picture sampled into its input, the likeliest first.
    QList<Crop> _boxesIn(const Crop &square);

    Network _network;
};
