#pragma once

#include "platform/face/FrameData.h"

/// The average face at rest, against which a head's pose is measured.
struct CanonicalFace
{
    /// A vertex that expressions hardly move, and how much it counts for the pose.
    struct Anchor
    {
        int vertex = 0;
        float weight = 0;
    };

    QList<QVector3D> vertices; ///< Centimetres
    QList<Anchor> anchors;
    FaceTopology topology;

    static CanonicalFace parse(QByteArrayView protobuf);
};
