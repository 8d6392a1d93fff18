/*
 * Adds anchors as more faces appear in the recognition results. Each new one is a direct child, so
 * faces() counts it next time and repeated results create no duplicates.
 */
#include "room/face/objects/FacesController.h"

#include "room/face/camera/FaceTrackingManager.h"

void FacesController::enableOnRecognitionResult()
{
    FaceTrackingManager::subscribe(this, [this](const FrameData &frameData) {
        if (frameData.hasFaceResult)
            instantiateFaces(int(frameData.faces.size()));
    });
}

void FacesController::removeOnRecognitionResult()
{
    FaceTrackingManager::unsubscribeDuringGame(this);
}

void FacesController::instantiateFaces(int faceCount)
{
    const QList<FaceController *> existing = faces();
    // The first anchor supplies the objects to copy, so without it there is nothing to extend.
    if (existing.isEmpty())
        return;
    // With one anchor and three faces this makes Face1 and Face2; with fewer faces than anchors it
    // does nothing.
    for (auto index = int(existing.size()); index < faceCount; ++index) {
        auto *clone = new FaceController(this);
        clone->setObjectName(QString("Face%1").arg(index));
        clone->setFaceIndex(index);
        clone->copyObjectsOf(existing.first());
        clone->enableRecognition();
    }
}
