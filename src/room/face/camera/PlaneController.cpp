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

constexpr QRgb backdropColour = 0xff22073a;

} // namespace

PlaneController::PlaneController(QSize screen, QObject *parent)
    : Component(parent)
    , _screen(screen)
{
}

const QImage &PlaneController::backdrop()
{
    if (_backdrop.isNull()) {
        _backdrop = QImage(_screen, QImage::Format_RGB32);
        _backdrop.fill(backdropColour);
    }
    return _backdrop;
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
    if (texture.pixels.isNull()) {
        _pictures.clear();
        return backdrop();
    }
    if (texture.pixels.cacheKey() == std::exchange(_textureKey, texture.pixels.cacheKey()))
        return _picture;
    _backdrop = QImage();

    // What a desktop's camera delivers needs no resampling.
    _picture = QImage(); // so that its memory can be painted again
    QImage &picture = _pictures.spare(_screen, QImage::Format_RGB32);
    if (device->cameraTextureData().angle == 0 && texture.pixels.size() == _screen
        && texture.pixels.format() == picture.format()) {
        mirrorSideways(texture.pixels, picture);
        return _picture = picture;
    }

    const QRectF fitted = fitRect(texture.uprightSize(), picture.rect(), FitMode::Height);
    const qreal scale = fitted.height() / texture.uprightSize().height();
    picture.fill(backdropColour);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(texture.toUpright() * QTransform(scale, 0, 0, scale, fitted.left(), fitted.top()));
    painter.drawImage(0, 0, texture.pixels);
    painter.end();
    return _picture = picture;
}
