/*
 * Answers "camera" by playing the named file as the camera's picture.
 */
#include "platform/camera/LinuxCamera.h"
#include "support/drive/Requests.h"

void addCameraRequests(RemoteControl &remote)
{
    // The instance is fetched once, at registration, and must already be a LinuxCamera.
    remote.add("camera", [camera = static_cast<LinuxCamera *>(Camera::instance())](const Json &request) {
        const auto file = request.at("camera").get<QString>();
        if (!camera->playFile(file))
            return RemoteControl::failure(file + " is neither a picture nor a video");
        return Json();
    });
}
