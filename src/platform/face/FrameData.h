#pragma once

#include "platform/face/RectFit.h"

#include <QList>
#include <QMatrix4x4>
#include <QPolygonF>

#include <array>

/// How strongly the face shows each expression, from 0 to 1. The three named ones are computed; the rest stay 0.
using ActionUnits = std::array<float, 51>;

namespace ActionUnit {
enum : int { JawOpen = 11, SmileLeft = 17, SmileRight = 18 };
/// Weights over these show the expression beyond doubt, whatever the face. A detector takes them unless its scene says
/// otherwise, and nothing that the reader learns of a face takes a weight from over them to under them.
constexpr float sureSmile = 0.6f;
constexpr float sureJawOpen = 0.65f;
} // namespace ActionUnit

/// Some of the face mesh's vertices. Left and right are the picture's.
namespace FaceVertex {
enum : int {
    UpperLipTop = 0,
    UnderNose = 2,
    NoseTip = 4,
    Forehead = 10,
    UpperLip = 13,
    LowerLip = 14,
    LowerLipBottom = 17,
    LeftEyeCorner = 33,
    LeftMouthCorner = 61,
    Chin = 152,
    BetweenEyes = 168,
    RightEyeCorner = 263,
    RightMouthCorner = 291,
    Count = 468,
};
}

struct Face
{
    float presence = 0; ///< Positive when a face is found; otherwise the rest is empty
    QPolygonF rectangle; ///< Left top, right top, right bottom, left bottom, in pixels of the upright picture
    QList<QPointF> landmarks; ///< Where each vertex is in the upright picture
    QList<QVector3D> vertices; ///< Centimetres from the middle of the head: x right, y up, z out of the face
    QMatrix4x4 pose; ///< From the head's space to the camera's (see Lens.h)
    ActionUnits actionUnits{};
};

/// What all face meshes have in common.
struct FaceTopology
{
    QList<QPointF> textureCoordinates;
    QList<int> triangles; ///< Three vertices each
    QList<int> wireIndices; ///< Two vertices each
};

struct FaceTransform
{
    QMatrix4x4 modelView; ///< Head to camera
    QMatrix4x4 projection; ///< Camera to the target's clip space
    QMatrix4x4 view; ///< Pixels of the upright picture to pixels of the target
};

/// What the recognizer saw in one camera image.
struct FrameData
{
    QSize pictureSize; ///< Upright
    QList<Face> faces;
    FaceTopology topology;
    bool hasFaceResult = true; ///< Faces were looked for, whether or not one was found
    bool hasActionUnits = false;

    /// The face at that index when it is present, else null.
    const Face *presentFace(int index) const;
    /// The matrices of a face for a target into which the picture is fitted.
    FaceTransform faceTransform(int index, QSizeF target, FitMode mode) const;
};
