/*
 * Takes pictures from the shared Camera and passes them on through two events. start() tries to
 * open the camera straight away, but update() does nothing until enable() has been called. From
 * then on each update() takes a picture while the camera is open, and otherwise tries to open it
 * again if that is allowed. Both ways lead to _updateCameraImage(), the one place that clears
 * _isMissing.
 */
#include "room/face/camera/CameraDevice.h"

#include "platform/phone/Permissions.h"

#include <QDebug>

namespace {

constexpr double secondsBetweenAttempts = 2;

// Asking is left to the permissions page: on a desktop the request itself is the consent.
bool isAllowed()
{
    return Permissions::instance()->isGranted(Permission::Camera);
}

// Empty, which is the default camera, when none faces the player.
QString findFrontCamera(const QList<CameraInfo> &devices)
{
    qInfo().noquote() << "[CameraDevice] Webcam's available: ";
    for (const CameraInfo &device : devices) {
        qInfo().noquote() << "[CameraDevice] Name:" << device.name << "isFrontFacing:" << device.isFrontFacing;
        for (const QSize resolution : device.resolutions)
            qInfo().nospace() << "\t" << resolution.width() << "x" << resolution.height();
        if (device.isFrontFacing)
            return device.name;
    }
    return {};
}

} // namespace

CameraDevice::CameraDevice(QSize screen, QObject *parent)
    : Component(parent)
    , _screen(screen)
{
}

void CameraDevice::openCameraDevice()
{
    Camera *camera = Camera::instance();
    if (!isAllowed() || camera->isOpen())
        return;

    const QList<CameraInfo> devices = camera->devices();
    const QString name = findFrontCamera(devices);
    if (!devices.isEmpty()) {
        camera->open(name, _screen, Clock::framesPerSecond);
        // The wait starts only after a call of open(). With no device listed, _nextAttempt stays
        // as it was.
        _nextAttempt = Clock::instance()->seconds() + secondsBetweenAttempts;
    }
    if (camera->isOpen())
        return _updateCameraImage();
    qInfo().noquote() << "[CameraDevice] Camera creation error!";
    _isMissing = true;
}

void CameraDevice::start()
{
    openCameraDevice();
}

void CameraDevice::update()
{
    if (!_isEnabled)
        return;
    if (Camera::instance()->isOpen())
        _updateCameraImage();
    else if (isAllowed())
        _reopen();
    else
        qInfo().noquote() << "[CameraDevice] ERROR: Camera not authorized!";
}

void CameraDevice::onDestroy()
{
    Camera::instance()->close();
}

// A camera may be plugged in later, or be let go of by another program.
void CameraDevice::_reopen()
{
    // Emptied so that the first picture after reopening counts as reshaped and raises
    // onCameraTexture.
    _cameraTexture = {};
    // Without a device, openCameraDevice() would only log its error again on each update().
    const bool isHopeless = _isMissing && Camera::instance()->devices().isEmpty();
    // After an open() at 10 s, this tries again no earlier than 12 s, and the updates in between
    // mark the camera as missing.
    if (Clock::instance()->seconds() < _nextAttempt)
        _isMissing = true;
    else if (!isHopeless)
        openCameraDevice();
}

void CameraDevice::_updateCameraImage()
{
    const std::optional<CameraPicture> picture = Camera::instance()->takePicture();
    if (!picture)
        return;
    if (picture->pixels.isNull()) {
        qWarning().noquote() << "[CameraDevice] the camera's picture has no pixels";
        return;
    }

    const CameraTextureData data{picture->isVerticallyFlipped, picture->angle};
    // Must be worked out before the members below are overwritten with the new picture.
    const bool isReshaped = picture->pixels.size() != _cameraTexture.size() || data != _cameraTextureData;
    _cameraTexture = picture->pixels;
    _cameraTextureData = data;
    _isMissing = false;
    if (isReshaped) {
        qInfo().nospace() << "[CameraDevice] Camera size changed: " << _cameraTexture.width() << "x"
                          << _cameraTexture.height();
        // Raised ahead of onCameraImage and after the members are set, so listeners can drop what
        // they kept and already read the new picture.
        onCameraTexture.raise(_cameraTexture, data);
    }
    onCameraImage.raise({_cameraTexture, CameraImage::angleToOrientation(data.angle), true});
}
