/*
 * Searches the camera list for a name; on an empty list, value(-1) gives a default CameraInfo.
 */
#include "room/devtools/WebCamUtils.h"

#include "platform/camera/Camera.h"

QString WebCamUtils::FindCameraName()
{
    const QList<CameraInfo> devices = Camera::instance()->devices();
    const auto front = std::ranges::find_if(devices, &CameraInfo::isFrontFacing);
    return front != devices.end() ? front->name : devices.value(devices.size() - 1).name;
}
