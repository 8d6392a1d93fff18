/*
 * Pinhole camera arithmetic, with everything derived from the fixed vertical field of view.
 */
#include "platform/face/Lens.h"

#include <QtMath>

float Lens::focalLength(QSizeF picture)
{
    // A picture 640 high gives 320 / tan(22.5°), about 773.
    return float(picture.height()) / 2 / std::tan(qDegreesToRadians(verticalFieldOfView / 2));
}

QMatrix4x4 Lens::projection(QSizeF picture)
{
    QMatrix4x4 matrix;
    matrix.perspective(verticalFieldOfView, float(picture.width() / picture.height()), nearClip, farClip);
    return matrix;
}

QPointF Lens::toPixels(QVector3D projected, QSizeF picture)
{
    // Y flips, because clip space points up and pixel rows run down.
    return {(1 + projected.x()) / 2 * picture.width(), (1 - projected.y()) / 2 * picture.height()};
}
