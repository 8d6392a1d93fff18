/*
 * Translates between the camera's angles and the texture-style orientations, and derives from them
 * how the pixels map to the upright picture.
 */
#include "platform/face/CameraImage.h"

CameraImage::Orientation CameraImage::angleToOrientation(int angle)
{
    switch (angle) {
    case 0:
        return Orientation::Deg180;
    case 90:
        return Orientation::Deg90;
    case 270:
        return Orientation::Deg270;
    default:
        return Orientation::Deg0;
    }
}

int CameraImage::orientationToAngle(Orientation orientation)
{
    switch (orientation) {
    case Orientation::Deg0:
        return 180;
    case Orientation::Deg90:
        return 90;
    case Orientation::Deg270:
        return 270;
    case Orientation::Deg180:
        break;
    }
    return 0;
}

QSize CameraImage::uprightSize() const
{
    return orientationToAngle(orientation) % 180 == 0 ? pixels.size() : pixels.size().transposed();
}

QTransform CameraImage::toUpright() const
{
    // The last call acts first: centre on the origin, turn, mirror, move back. Mirroring after the
    // turn keeps it left to right. At 640 by 480, 90 degrees and mirrored, pixel corner (0, 0)
    // becomes (-320, -240), (240, -320), (-240, -320), then (0, 0).
    const QSizeF upright = uprightSize();
    return QTransform::fromTranslate(upright.width() / 2, upright.height() / 2)
        .scale(requireMirroring ? -1 : 1, 1)
        .rotate(orientationToAngle(orientation))
        .translate(-pixels.width() / 2.0, -pixels.height() / 2.0);
}
