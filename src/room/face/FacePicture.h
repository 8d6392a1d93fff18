#pragma once

#include "platform/camera/PicturePool.h"
#include "room/face/camera/CameraController.h"
#include "room/face/camera/CameraDevice.h"
#include "room/face/camera/FaceTrackingManager.h"
#include "room/face/camera/PlaneController.h"
#include "room/face/camera/SurfaceController.h"

/// The face-tracking camera, and the one image that it gives: the mirrored camera, then every FaceObject, then the
/// colour filter. The own tile, the channel and the recorder all take it. It is painted when first asked for in a
/// frame.
class FacePicture : public Component, public Published<FacePicture>
{
    Q_OBJECT
    QML_ELEMENT
    /// For the own tile, which says so.
    ZIB_PROPERTY(bool, isCameraMissing, setCameraMissing, false)

public:
    using ColorGrading = std::function<void(QImage &image)>;

    static constexpr QSize size{540, 960};

    explicit FacePicture(QObject *parent = nullptr);

    /// Switches the camera and the tracking on and shows their picture. Until then the image is a plain colour.
    void activate();
    /// Back to the plain colour. The tracking goes on.
    void hide();

    /// What the others see. Never null, always of `size` and in QImage::Format_RGB32.
    QImage image();
    /// What the player sees: the same, without the objects that are hidden from their wearer.
    QImage ownImage();

    /// The last step of painting. An empty function is no filter.
    void setColorGrading(ColorGrading grading);

    CameraDevice cameraDevice{size, this};
    FaceTrackingManager manager{&cameraDevice, this};
    PlaneController plane{size, this};
    CameraController camera{size, this};
    SurfaceController surface{camera};

Q_SIGNALS:
    /// At the end of each frame in which the images may have changed.
    void changed();

private:
    enum class Viewer { Others, Wearer };

    void _endFrame();
    QImage _paint(Viewer viewer);

    ColorGrading _colorGrading;
    PicturePool _canvases;
    QImage _image;
    QImage _ownImage;
    qint64 _textureKey = 0;
    bool _isShown = false;
    bool _isOutdated = true;
};
