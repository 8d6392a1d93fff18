#pragma once

#include "platform/face/FrameData.h"
#include "room/face/objects/FaceObject.h"

/// The anchor: what is declared under it keeps its place on the head, and hides while there is no face.
class FaceController : public FaceObject, public Published<FaceController>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_PROPERTY(int, faceIndex, setFaceIndex, 0)
    Q_PROPERTY(bool hasFace READ hasFace NOTIFY hasFaceChanged)

public:
    using FaceObject::FaceObject;

    /// The anchor that this object hangs under, if any.
    static FaceController *above(const FaceObject *object);

    void enableRecognition();
    /// Only while a game is being played.
    void removeOnRecognitionResult();

    bool hasFace() const { return _hasFace; }
    /// The face as it was last seen.
    const Face &face() const { return _face; }

    /// Makes this anchor show the objects of another one.
    void copyObjectsOf(FaceController *original) { _original = original; }
    QList<FaceObject *> childObjects() const override;

Q_SIGNALS:
    void hasFaceChanged();

protected:
    std::optional<QMatrix4x4> trackedPose() const override;

private:
    void _onRecognitionResult(const FrameData &frameData);

    Face _face;
    bool _hasFace = false;
    QPointer<FaceController> _original;
};
