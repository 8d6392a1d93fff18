#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/face/Recognizer.h"

#include <functional>

class CameraDevice;

/// Runs every camera image through the recognizer, and hands the result to whatever follows the face.
class FaceTrackingManager : public Component
{
    Q_OBJECT

public:
    /// Where the recognizer's files are, both among those shipped with the app and in the profile.
    static constexpr auto resourceFolder = "models";

    /// The first one that was made. Later ones do nothing.
    static FaceTrackingManager *instance();
    /// `fill` fills the resource folder, after which the recognizer that start() takes is made: both in the background
    /// where the face-tracking service allows.
    static void prepareRecognizer(const std::function<void()> &fill);

    FaceTrackingManager(CameraDevice *cameraDevice, QObject *parent);

    /// Once for every camera image, whether or not it shows a face.
    Event<FrameData> onRecognitionResult;

    /// Adds a listener to the instance's results, in place of any that the owner had.
    template<typename Owner, typename Function>
    static void subscribe(Owner *owner, Function function)
    {
        if (FaceTrackingManager *manager = instance()) {
            manager->onRecognitionResult.removeListener(owner);
            manager->onRecognitionResult.addListener(owner, function);
        }
    }
    /// Removes the owner's listener while a game is being played, and says whether one is.
    static bool unsubscribeDuringGame(const QObject *owner);

    void enableCameraImage();
    void removeOnCameraImage();

    CameraDevice *cameraDevice() const { return _cameraDevice; }
    /// Null when its files could not be read. The app then goes on without tracking.
    Recognizer *recognizer() const { return _recognizer.get(); }

protected:
    void start() override;

private:
    void _onCameraImage(const CameraImage &image);

    CameraDevice *_cameraDevice;
    std::unique_ptr<Recognizer> _recognizer;
    bool _cameraImageEnabled = false;
};
