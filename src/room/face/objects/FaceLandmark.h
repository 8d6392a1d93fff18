#pragma once

#include "platform/face/FrameData.h"
#include "room/face/objects/FaceObject.h"

/// Under an anchor: a point of this very face, which moves as it talks. A beard hangs from the chin, a brush from the
/// nose.
class FaceLandmark : public FaceObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Point {
        NoseTip = FaceVertex::NoseTip,
        UnderNose = FaceVertex::UnderNose,
        BetweenEyes = FaceVertex::BetweenEyes,
        Forehead = FaceVertex::Forehead,
        UpperLip = FaceVertex::UpperLip,
        LowerLip = FaceVertex::LowerLip,
        Chin = FaceVertex::Chin,
    };
    Q_ENUM(Point)
    ZIB_PROPERTY(Point, point, setPoint, NoseTip)

public:
    using FaceObject::FaceObject;

protected:
    std::optional<QMatrix4x4> trackedPose() const override;
};
