#pragma once

#include "platform/face/FrameData.h"
#include "platform/face/tracker/Crop.h"

/// The mesh's vertices as measured in a picture, in pixels: x to the right, y down and z away from the camera.
using Landmarks = QList<QVector3D>;

inline QList<QPointF> flattened(const Landmarks &landmarks)
{
    QList<QPointF> points;
    points.reserve(landmarks.size());
    for (const QVector3D &landmark : landmarks)
        points.append(landmark.toPointF());
    return points;
}

/// The face's box, with the eyes level.
inline Crop boxAround(const Landmarks &landmarks)
{
    const QList<QPointF> points = flattened(landmarks);
    return Crop::around(points, {points[FaceVertex::LeftEyeCorner], points[FaceVertex::RightEyeCorner]});
}
