/*
 * Feeds camera images to the recognizer and raises its results for the listeners. Only the manager
 * that instance() gives takes part: for another one, start() makes no recognizer and
 * enableCameraImage() adds no listener. Results need both a recognizer from start() and a call of
 * enableCameraImage().
 */
#include "room/face/camera/FaceTrackingManager.h"

#include "platform/engine/Application.h"
#include "platform/face/FaceTracking.h"
#include "room/RoomHub.h"
#include "room/face/camera/CameraDevice.h"

#include <QDir>

namespace {

// A QPointer turns null when its manager is destroyed, so that one made afterwards can take the
// place.
QPointer<FaceTrackingManager> first;

QString resourcesPath()
{
    return QDir(Application::instance()->persistentDataPath).filePath(FaceTrackingManager::resourceFolder);
}

} // namespace

FaceTrackingManager *FaceTrackingManager::instance()
{
    return isListening(first) ? first : nullptr;
}

FaceTrackingManager::FaceTrackingManager(CameraDevice *cameraDevice, QObject *parent)
    : Component(parent)
    , _cameraDevice(cameraDevice)
{
    if (!instance())
        first = this;
}

bool FaceTrackingManager::unsubscribeDuringGame(const QObject *owner)
{
    // Outside a game nothing is removed and the answer is false. During one it is true even
    // without an instance.
    const bool isPlaying = RoomHub::isGameOn();
    if (isPlaying && instance())
        instance()->onRecognitionResult.removeListener(owner);
    return isPlaying;
}

void FaceTrackingManager::enableCameraImage()
{
    // The instance is tested first, so another manager leaves its flag unset. The exchange keeps a
    // second call from adding the listener again.
    if (instance() != this || std::exchange(_cameraImageEnabled, true))
        return;
    qInfo().noquote() << "[FaceTrackingManager] camera images enabled";
    _cameraDevice->onCameraImage.addListener(this, &FaceTrackingManager::_onCameraImage);
}

void FaceTrackingManager::removeOnCameraImage()
{
    qInfo().noquote() << "[FaceTrackingManager] camera images removed";
    _cameraDevice->onCameraImage.removeListener(this);
    _cameraImageEnabled = false;
}

void FaceTrackingManager::prepareRecognizer(const std::function<void()> &fill)
{
    if (FaceTracking *tracking = FaceTracking::instance())
        tracking->prepareRecognizer(resourcesPath(), fill);
    else
        fill();
}

void FaceTrackingManager::start()
{
    if (instance() != this)
        return;
    QString error;
    _recognizer = FaceTracking::instance()->createRecognizer(resourcesPath(), error);
    if (!_recognizer) {
        qWarning().noquote() << "[FaceTrackingManager] no face tracking:" << error;
        return;
    }
    _recognizer->setMaxFaces(1);
    _recognizer->setSearchMode(Recognizer::SearchMode::GoodForFirstFace);
}

void FaceTrackingManager::_onCameraImage(const CameraImage &image)
{
    if (const auto frameData = _recognizer ? _recognizer->process(image) : std::nullopt)
        onRecognitionResult.raise(*frameData);
}
