/*
 * Follows one face of the tracking results and gives its pose to the objects anchored to it.
 * enableRecognition() must be called before results arrive.
 */
#include "room/face/objects/FaceController.h"

#include "room/face/camera/FaceTrackingManager.h"

#include <QDebug>

FaceController *FaceController::above(const FaceObject *object)
{
    for (FaceObject *parent = object->parentObject(); parent; parent = parent->parentObject()) {
        if (auto *anchor = qobject_cast<FaceController *>(parent))
            return anchor;
    }
    return nullptr;
}

void FaceController::enableRecognition()
{
    FaceTrackingManager::subscribe(this, &FaceController::_onRecognitionResult);
}

void FaceController::removeOnRecognitionResult()
{
    if (FaceTrackingManager::unsubscribeDuringGame(this))
        qInfo().noquote() << "FaceController removeOnRecognitionResult";
}

QList<FaceObject *> FaceController::childObjects() const
{
    // With an _original set, its children stand in for this object's own.
    return _original ? _original->childObjects() : FaceObject::childObjects();
}

std::optional<QMatrix4x4> FaceController::trackedPose() const
{
    // _face outlives a lost face, so _hasFace decides whether its pose still counts.
    return _hasFace ? std::optional(_face.pose) : std::nullopt;
}

void FaceController::_onRecognitionResult(const FrameData &frameData)
{
    // A frame without a face result says nothing about the face, so the last state stays.
    if (!frameData.hasFaceResult)
        return;
    const Face *face = frameData.presentFace(_faceIndex);
    if (face) {
        _face = *face;
        setVisible(true);
    }
    // Emitted only on a change, after the pose has been stored, so listeners can read it.
    if (_hasFace != (face != nullptr)) {
        _hasFace = !_hasFace;
        Q_EMIT hasFaceChanged();
    }
}
