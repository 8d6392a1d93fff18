#pragma once

#include <QImage>
#include <QMatrix4x4>

#include <optional>

/// How the space of one face object, in centimetres, falls on the pixels of the face picture.
struct FaceProjection
{
    QMatrix4x4 toCamera;
    QMatrix4x4 lens;
    QImage cameraPicture; ///< With nothing painted on it. Null unless an object reads it.
    QSize pictureSize;
    float farthest = 0;

    QPointF map(QVector3D point) const;

    /// For a QPainter, to paint on the object's own plane: centimetres from its origin, with y downward as a painter
    /// has it. None when the object is behind the camera or too far away.
    std::optional<QTransform> plane() const;
    /// The same, for a plane that always faces the camera.
    std::optional<QTransform> billboard() const;
};
