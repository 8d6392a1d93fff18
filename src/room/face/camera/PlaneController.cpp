/*
 * Turns the camera's latest pixels into an upright, mirrored picture of the screen's size.
 * picture() keeps its result and paints again only when the pixels' cache key differs from
 * _textureKey, which onCameraTexture resets. paintPicture() paints straight into the caller's
 * canvas and gives up the kept copy. Both go through _paint(), which mirrors row by row when
 * sizes, formats and angle allow it, and uses QPainter otherwise.
 */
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
            // Copied with memcpy because QImage aligns its rows to 4 bytes, not to the 16 of the
            // vector.
            std::memcpy(&four, from + x, sizeof four);
            four = __builtin_shufflevector(four, four, 3, 2, 1, 0);
            // `to` is one past the row's end. With a width of 6, pixels 0 to 3 land reversed in
            // columns 5 to 2, and the loop below puts pixels 4 and 5 in columns 1 and 0.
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

struct PlaneController::Texture
{
    CameraImage image;
    int angle;
};

PlaneController::Texture PlaneController::_texture() const
{
    const CameraDevice *device = FaceTrackingManager::instance()->cameraDevice();
    const int angle = device->cameraTextureData().angle;
    return {{device->cameraTexture(), CameraImage::angleToOrientation(angle)}, angle};
}

const QImage &PlaneController::picture()
{
    const Texture texture = _texture();
    if (texture.image.pixels.isNull()) {
        _pictures.clear();
        return backdrop();
    }
    if (texture.image.pixels.cacheKey() == std::exchange(_textureKey, texture.image.pixels.cacheKey()))
        return _picture;
    _backdrop = QImage();

    _picture = QImage(); // so that its memory can be painted again
    QImage &picture = _pictures.spare(_screen, QImage::Format_RGB32);
    _paint(texture, picture);
    return _picture = picture;
}

bool PlaneController::paintPicture(QImage &canvas)
{
    const Texture texture = _texture();
    // When this fails, the canvas and the kept picture are both left as they were.
    if (texture.image.pixels.isNull() || canvas.size() != _screen || canvas.format() != QImage::Format_RGB32)
        return false;
    // While the picture goes straight on to canvases, a copy of its own would only hold memory.
    _picture = QImage();
    _pictures.clear();
    // Otherwise picture() would take the same pixels for already painted and return the emptied
    // _picture.
    _textureKey = 0;
    _paint(texture, canvas);
    return true;
}

void PlaneController::_paint(const Texture &texture, QImage &canvas)
{
    // What a desktop's camera delivers needs no resampling.
    if (texture.angle == 0 && texture.image.pixels.size() == canvas.size()
        && texture.image.pixels.format() == canvas.format()) {
        // mirrorSideways() relies on 4 bytes a pixel. Both callers pass an RGB32 canvas, and the
        // formats are equal here.
        mirrorSideways(texture.image.pixels, canvas);
        return;
    }

    const QSizeF upright = texture.image.uprightSize();
    const QRectF fitted = fitRect(upright, canvas.rect(), FitMode::Height);
    // An upright picture of 480 x 640, fitted to a height of 960, is scaled by 1.5 to a width of
    // 720.
    const qreal scale = fitted.height() / upright.height();
    // A narrow picture leaves the sides bare, and a reused canvas would still show old pixels
    // there.
    canvas.fill(backdropColour);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Qt applies the left factor first: the pixels are turned upright, then scaled and moved.
    painter.setTransform(texture.image.toUpright() * QTransform(scale, 0, 0, scale, fitted.left(), fitted.top()));
    painter.drawImage(0, 0, texture.image.pixels);
}
