/*
 * Takes points from an object's space through the camera's space and the lens to picture pixels.
 * plane() condenses this into an affine transform for flat painting, and billboard() does so after
 * replacing the object's orientation.
 */
#include "room/face/objects/FaceProjection.h"

#include "platform/face/Lens.h"

QPointF FaceProjection::map(QVector3D point) const
{
    return Lens::toPixels(lens.map(toCamera.map(point)), pictureSize);
}

// The perspective is that at the origin. Within one object the difference can't be seen, and painting is much faster.
std::optional<QTransform> FaceProjection::plane() const
{
    // The camera looks along negative z, so this is positive in front of it. The negated test
    // below also rejects NaN.
    const float distance = -toCamera(2, 3);
    if (!(distance > Lens::nearClip && distance < farthest))
        return {};
    constexpr float step = 0.1f;
    const QPointF origin = map({});
    const QPointF right = (map({step, 0, 0}) - origin) / step;
    const QPointF down = (map({0, -step, 0}) - origin) / step;
    return QTransform(right.x(), right.y(), down.x(), down.y(), origin.x(), origin.y());
}

std::optional<QTransform> FaceProjection::billboard() const
{
    const QVector3D up = toCamera.mapVector({0, 1, 0});
    FaceProjection facing = *this;
    facing.toCamera.setToIdentity();
    facing.toCamera.translate(toCamera.map(QVector3D()));
    // Only the roll in the picture is kept: an up vector of (-1, 0) gives 90 degrees,
    // counterclockwise.
    facing.toCamera.rotate(qRadiansToDegrees(std::atan2(-up.x(), up.y())), 0, 0, 1);
    facing.toCamera.scale(up.length());
    return facing.plane();
}
