#include "room/face/detectors/ExpressionDetector.h"

#include "room/face/camera/FaceTrackingManager.h"

ExpressionDetector::ExpressionDetector(QObject *parent)
    : Component(parent)
{
    connect(this, &ExpressionDetector::enabledChanged, this, [this] {
        if (_enabled)
            invoke(&ExpressionDetector::_setActionUnits, 0.75);
    });
}

void ExpressionDetector::removeRecognitionResultListener()
{
    FaceTrackingManager::unsubscribeDuringGame(this);
}

void ExpressionDetector::_setActionUnits()
{
    if (const auto *manager = FaceTrackingManager::instance(); manager && manager->recognizer())
        manager->recognizer()->setFeatures({Recognizer::Feature::ActionUnits});
    FaceTrackingManager::subscribe(this, &ExpressionDetector::_onRecognitionResult);
}

void ExpressionDetector::_onRecognitionResult(const FrameData &frameData)
{
    const Face *face = frameData.presentFace(0);
    if (frameData.hasActionUnits && face && isArmed() && isHit(face->actionUnits)) {
        report();
        isArmed() = false;
    }
}
