#pragma once

#include "platform/engine/Published.h"

#include <QImage>
#include <QList>

#include <optional>

struct CameraInfo
{
    QString name;
    bool isFrontFacing = false;
    QList<QSize> resolutions;
};

struct CameraPicture
{
    QImage pixels; ///< QImage::Format_RGB32
    int angle = 0; ///< How far clockwise it must be turned to stand upright: 0, 90, 180 or 270
    bool isVerticallyFlipped = false;
};

/// The device's cameras, of which one runs at a time.
class Camera : public Published<Camera>
{
public:
    virtual ~Camera() = default;

    virtual QList<CameraInfo> devices() = 0;

    /// Starts the camera of that name, or the default one for an empty name. Its pictures are cropped to fill `size`.
    virtual void open(const QString &name, QSize size, int framesPerSecond) = 0;
    virtual void close() = 0;
    /// False again once the camera has failed or been unplugged.
    virtual bool isOpen() const = 0;

    /// The newest picture, when one has come since the last call.
    virtual std::optional<CameraPicture> takePicture() = 0;
};
