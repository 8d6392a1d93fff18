/*
 * Holds the lens's default angle and the screen's aspect ratio until a result shows a face, then
 * takes both from the projection measured with it.
 */
#include "room/face/camera/CameraController.h"

#include "room/face/camera/FaceTrackingManager.h"

#include <QtMath>

CameraController::CameraController(QSize screen, QObject *parent)
    : Component(parent)
    , _screen(screen)
    , _aspect(float(screen.width()) / float(screen.height()))
{
}

QMatrix4x4 CameraController::projection() const
{
    QMatrix4x4 matrix;
    matrix.perspective(_fieldOfView, _aspect, Lens::nearClip, farClip());
    return matrix;
}

void CameraController::start()
{
    FaceTrackingManager::subscribe(this, &CameraController::_onRecognitionResult);
}

void CameraController::_onRecognitionResult(const FrameData &frameData)
{
    if (!frameData.presentFace(0))
        return;
    const QMatrix4x4 measured = frameData.faceTransform(0, _screen, FitMode::Height).projection;
    // Element (1, 1) is 1 / tan(half the vertical angle), so 2 gives 2 * atan(0.5), about 53
    // degrees.
    _fieldOfView = qRadiansToDegrees(2 * std::atan(1 / measured(1, 1)));
    _aspect = measured(1, 1) / measured(0, 0);
}
