#include "room/face/camera/PlaneController.h"

#include "room/face/camera/CameraDevice.h"
#include "room/face/camera/FaceTrackingManager.h"

#include <QPainter>

#include <cstring>

namespace {

/// Left for right, four pixels at a time: QImage::mirrored() takes one at a time.
void mirrorSideways(const QImage &image, QImage &mirrored)
{
    using Pixels = quint32 __attribute__((vector_size(16)));
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *from = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        auto *to = reinterpret_cast<quint32 *>(mirrored.scanLine(y)) + width;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            Pixels four;
            std::memcpy(&four, from + x, sizeof four);
            four = __builtin_shufflevector(four, four, 3, 2, 1, 0);
            std::memcpy(to - x - 4, &four, sizeof four);
        }
        for (; x < width; ++x)
            to[-x - 1] = from[x];
    }
}

} // namespace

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
    if (device->cameraTextureData().angle == 0 && texture.pixels.size() == _backdrop.size()
        && texture.pixels.depth() == 32) {
        _picture = QImage(); // so that its memory can be painted again
        QImage &mirrored = _pictures.spare(texture.pixels.size(), texture.pixels.format());
        mirrorSideways(texture.pixels, mirrored);
        return _picture = mirrored;
    }

    const QRectF fitted = fitRect(texture.uprightSize(), _backdrop.rect(), FitMode::Height);
    const qreal scale = fitted.height() / texture.uprightSize().height();
    _picture = _backdrop;
    QPainter painter(&_picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(texture.toUpright() * QTransform(scale, 0, 0, scale, fitted.left(), fitted.top()));
    painter.drawImage(0, 0, texture.pixels);
    return _picture;
}
