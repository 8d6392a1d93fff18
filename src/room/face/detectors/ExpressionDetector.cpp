#include "room/face/detectors/ExpressionDetector.h"

#include "platform/engine/Clock.h"
#include "room/face/camera/FaceTrackingManager.h"

namespace {

/// A tracker drops single frames now and then, and a turned head is lost for a blink: neither is a missing face.
constexpr double faceMissingAfter = 0.5;

} // namespace

ExpressionDetector::ExpressionDetector(QObject *parent)
    : Component(parent)
{
    connect(this, &ExpressionDetector::enabledChanged, this, [this] {
        if (_enabled) {
            invoke(&ExpressionDetector::_setActionUnits, 0.75);
        } else {
            cancelInvoke(&ExpressionDetector::_setActionUnits);
            _lastFaceAt.reset();
            setIsFaceSeen(true);
        }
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
    _lastFaceAt = Clock::instance()->seconds();
}

void ExpressionDetector::update()
{
    // Counted on the clock, not per result: a camera that delivers nothing shows no face either.
    if (_lastFaceAt)
        setIsFaceSeen(Clock::instance()->seconds() - *_lastFaceAt < faceMissingAfter);
}

void ExpressionDetector::_onRecognitionResult(const FrameData &frameData)
{
    const Face *face = frameData.presentFace(0);
    if (face && _lastFaceAt)
        _lastFaceAt = Clock::instance()->seconds();
    if (frameData.hasActionUnits && face && isArmed() && isHit(face->actionUnits)) {
        report();
        isArmed() = false;
    }
}
