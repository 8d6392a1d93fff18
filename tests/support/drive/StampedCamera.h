#pragma once

#include "platform/camera/Camera.h"
#include "platform/camera/PicturePool.h"

/// A camera for measuring. It sways over a picture, so that the tracker and the encoder have real work, and writes
/// the moment of exposure into each frame as a row of bars, which survive mirroring, scaling and compression.
class StampedCamera : public Camera
{
public:
    explicit StampedCamera(const QString &file);

    /// How long ago this mirrored frame was exposed, in any process of this machine. Good for up to four seconds.
    static int ageMs(const QImage &frame);

    QList<CameraInfo> devices() override { return {{"Stamped", true, {}}}; }
    void open(const QString &, QSize, int) override {}
    void close() override {}
    bool isOpen() const override { return true; }
    std::optional<CameraPicture> takePicture() override;

private:
    QImage _scenery;
    PicturePool _frames;
};
