#pragma once

#include "room/face/camera/CameraController.h"

/// Keeps the camera's picture just in front of the far clip plane. What flies farther than that is hidden behind it.
class SurfaceController
{
public:
    explicit SurfaceController(const CameraController &camera)
        : _camera(camera)
    {
    }

    float planeDistance() const { return _camera.farClip() - 50; }

private:
    const CameraController &_camera;
};
