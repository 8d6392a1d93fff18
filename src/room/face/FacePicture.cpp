/*
 * Composes the player's picture from the camera, the face objects and an optional color grading,
 * once for the others and, where it differs, once for the wearer. At the end of a frame _endFrame
 * decides whether anything may have changed, drops both cached images and emits changed. Painting
 * waits until image() or ownImage() is called, and the result is kept until the next drop.
 */
#include "room/face/FacePicture.h"

#include "platform/engine/Engine.h"
#include "room/face/objects/FaceObject.h"

#include <QPainter>

#include <cstring>

FacePicture::FacePicture(QObject *parent)
    : Component(parent)
{
    connect(Engine::instance(), &Engine::frameEnded, this, &FacePicture::_endFrame);
}

void FacePicture::activate()
{
    _isShown = _isOutdated = true;
    cameraDevice.enable();
    manager.enableCameraImage();
}

void FacePicture::hide()
{
    _isShown = false;
    _isOutdated = true;
}

QImage FacePicture::image()
{
    if (_image.isNull())
        _image = _paint(Viewer::Others);
    return _image;
}

QImage FacePicture::ownImage()
{
    if (_ownImage.isNull()) {
        // Only an object hidden from the wearer makes the two views differ. Otherwise both share
        // one painting.
        const bool differs = std::ranges::any_of(FaceObject::shown(), &FaceObject::Placement::isHiddenFromWearer);
        _ownImage = differs ? _paint(Viewer::Wearer) : image();
    }
    return _ownImage;
}

void FacePicture::setColorGrading(ColorGrading grading)
{
    _colorGrading = std::move(grading);
    _isOutdated = true;
}

void FacePicture::_endFrame()
{
    setCameraMissing(cameraDevice.isMissing());

    // Any object may have moved, and one that has just gone must be painted out.
    const bool hasObjects = !FaceObject::shown().isEmpty();
    const qint64 textureKey = cameraDevice.cameraTexture().cacheKey();
    const bool isNew = _isOutdated || hasObjects || textureKey != _textureKey;
    // This carries over to the next frame: after the last object goes, one more repaint removes
    // it, and from then on only a new camera texture or a setting counts.
    _isOutdated = hasObjects;
    _textureKey = textureKey;
    if (isNew) {
        // The caches are emptied before the signal, so a listener that asks for the picture gets a
        // fresh one.
        _image = _ownImage = QImage();
        Q_EMIT changed();
    }
}

QImage FacePicture::_paint(Viewer viewer)
{
    if (!_isShown) {
        _canvases.clear();
        return plane.backdrop();
    }

    const auto placements = FaceObject::shown();
    if (placements.isEmpty() && !_colorGrading) {
        _canvases.clear();
        return plane.picture();
    }

    // An object that reads the picture as the camera saw it gets it untouched, and the rest is painted on a copy.
    // Otherwise the camera's picture is painted straight on the canvas.
    QImage &image = _canvases.spare(size, QImage::Format_RGB32);
    QImage untouched;
    // The order matters: paintPicture draws on the canvas only when no object needs the untouched
    // picture. If it returns false, the copy below fills the canvas instead.
    if (std::ranges::any_of(placements, [](const auto &placement) { return placement.object->readsCameraPicture(); })
        || !plane.paintPicture(image)) {
        untouched = plane.picture();
        uchar *row = image.bits();
        // Lines can be padded differently, so each is copied on its own, up to the shorter length.
        const auto rowBytes = size_t(std::min(image.bytesPerLine(), untouched.bytesPerLine()));
        for (int y = 0; y < image.height(); ++y, row += image.bytesPerLine())
            std::memcpy(row, untouched.constScanLine(y), rowBytes);
    }
    if (!placements.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        for (const FaceObject::Placement &placement : placements) {
            if (placement.isHiddenFromWearer && viewer == Viewer::Wearer)
                continue;
            painter.save();
            painter.setOpacity(placement.opacity);
            placement.object->paint(
                painter, {placement.toCamera, camera.projection(), untouched, image.size(), surface.planeDistance()});
            painter.restore();
        }
    }
    // The painter has ended with its block, so the grading works on the finished picture, objects
    // included.
    if (_colorGrading)
        _colorGrading(image);
    return image;
}
