#pragma once

#include "platform/face/tracker/CanonicalFace.h"
#include "platform/face/tracker/Landmarks.h"

/// Where a head is before the lens, and its vertices in its own space. Every head is taken to be of average size, so a
/// larger one is a nearer one. The vertices, posed and projected, fall exactly on the landmarks.
struct HeadPose
{
    QMatrix4x4 pose;
    QList<QVector3D> vertices;

    static HeadPose fit(const CanonicalFace &canonical, const Landmarks &landmarks, QSizeF picture);
};
