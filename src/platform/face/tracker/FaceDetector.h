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
    Network _network;
};
