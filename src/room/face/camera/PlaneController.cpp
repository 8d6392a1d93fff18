#include "room/face/camera/PlaneController.h"

#include "room/face/camera/CameraDevice.h"
#include "room/face/camera/FaceTrackingManager.h"

#include <QPainter>

PlaneController::PlaneController(QSize screen, QObject *parent)
    : Component(parent)
    , _backdrop(screen, QImage::Format_RGB32)
{
    _backdrop.fill(0xff22073a);
}

void PlaneController::start()
{
    // The same pixels may come again at another angle.
    FaceTrackingManager::instance()->cameraDevice()->onCameraTexture.addListener(this, [this] { _textureKey = 0; });
}

const QImage &PlaneController::picture()
{
    const CameraDevice *device = FaceTrackingManager::instance()->cameraDevice();
    const CameraImage texture{device->cameraTexture(),
                              CameraImage::angleToOrientation(device->cameraTextureData().angle)};
    if (texture.pixels.isNull())
        return _backdrop;
    if (texture.pixels.cacheKey() == std::exchange(_textureKey, texture.pixels.cacheKey()))
        return _picture;

    // What a desktop's camera delivers needs no resampling.
    if (device->cameraTextureData().angle == 0 && texture.pixels.size() == _backdrop.size())
        return _picture = texture.pixels.mirrored(true, false);

    const QRectF fitted = fitRect(texture.uprightSize(), _backdrop.rect(), FitMode::Height);
    const qreal scale = fitted.height() / texture.uprightSize().height();
    _picture = _backdrop;
    QPainter painter(&_picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(texture.toUpright() * QTransform(scale, 0, 0, scale, fitted.left(), fitted.top()));
    painter.drawImage(0, 0, texture.pixels);
    return _picture;
}
