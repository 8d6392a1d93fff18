#pragma once

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/face/CameraImage.h"

/// The front camera: opens it once the player has allowed that, and announces its pictures.
class CameraDevice : public Component
{
    Q_OBJECT

public:
    struct CameraTextureData
    {
        bool isVerticallyFlipped = false;
        int angle = 0;

        bool operator==(const CameraTextureData &) const = default;
    };

    CameraDevice(QSize screen, QObject *parent);

    /// Every new picture.
    Event<CameraImage> onCameraImage;
    /// The pictures have changed in size, rotation or mirroring.
    Event<QImage, CameraTextureData> onCameraTexture;

    /// Starts taking pictures, and looking for a camera while there is none.
    void enable() { _isEnabled = true; }
    /// Does nothing while the camera runs already, or is not allowed.
    void openCameraDevice();

    /// The camera is allowed, but none could be opened.
    bool isMissing() const { return _isMissing; }
    /// The latest picture, as the camera delivered it. Null without a camera.
    const QImage &cameraTexture() const { return _cameraTexture; }
    CameraTextureData cameraTextureData() const { return _cameraTextureData; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void _reopen();
    void _updateCameraImage();

    QSize _screen;
    QImage _cameraTexture;
    CameraTextureData _cameraTextureData;
    double _nextAttempt = 0;
    bool _isEnabled = false;
    bool _isMissing = false;
};
