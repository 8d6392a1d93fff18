#pragma once

#include "platform/camera/Camera.h"

#include <memory>

class CameraList;
class VideoFeed;

/// The webcams, or a file that plays in their place.
class LinuxCamera : public Camera
{
public:
    LinuxCamera();
    ~LinuxCamera() override;

    /// From now on this picture, SVG or looped video is the only camera. False, and no change, when it can't be read.
    bool playFile(const QString &file);

    QList<CameraInfo> devices() override;
    void open(const QString &name, QSize size, int framesPerSecond) override;
    void close() override;
    bool isOpen() const override;
    std::optional<CameraPicture> takePicture() override;

private:
    CameraList &_webcams();
    void _openFile();

    QString _file;
    QSize _size; ///< Invalid while closed
    QImage _still;
    std::unique_ptr<VideoFeed> _feed;
    std::unique_ptr<CameraList> _webcamList;
};
