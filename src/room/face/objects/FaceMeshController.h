#pragma once

#include "platform/face/FrameData.h"
#include "room/face/objects/FaceObject.h"

/// The face itself, under its anchor, textured with the camera's picture. It can't be told from the picture behind it,
/// except that it hides what is behind the head: the anchor's objects with a negative z.
class FaceMeshController : public FaceObject, public Published<FaceMeshController>
{
    Q_OBJECT
    QML_ELEMENT

public:
    using FaceObject::FaceObject;

    void enableRecognitionResult();
    /// Only while a game is being played.
    void removeOnRecognitionResultAndOnWebCamTexture();

    void paint(QPainter &painter, const FaceProjection &projection) override;
    bool readsCameraPicture() const override { return _isAnythingBehind(); }

private:
    bool _isAnythingBehind() const;

    QList<QVector3D> _vertices;
};
