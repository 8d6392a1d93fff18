#pragma once

#include "room/face/objects/FaceController.h"

/// A game's face objects: it holds the anchor of the first face, and makes a copy of that for every further one.
class FacesController : public FaceObject, public Published<FacesController>
{
    Q_OBJECT
    QML_ELEMENT

public:
    using FaceObject::FaceObject;

    void enableOnRecognitionResult();
    /// Only while a game is being played.
    void removeOnRecognitionResult();

    /// Anchors are never removed.
    void instantiateFaces(int faceCount);
    QList<FaceController *> faces() const { return findChildren<FaceController *>(Qt::FindDirectChildrenOnly); }
};
