/*
 * Stands in for a camera through fields that a test can set and read, and gives pictures only
 * while it is open.
 */
#pragma once

#include "platform/camera/Camera.h"
#include "support/face/DrawnFaces.h"

/// A camera that delivers `picture` in every frame.
struct FakeCamera : Camera
{
    CameraPicture picture{DrawnFaces::picture("neutral")};
    QList<CameraInfo> plugged{{"Front", true, {}}};
    // The names passed to open(), in order and with repeats; close() does not clear them.
    QStringList opened;
    bool isRunning = false;

    QList<CameraInfo> devices() override { return plugged; }
    void open(const QString &name, QSize, int) override
    {
        opened.append(name);
        isRunning = true;
    }
    void close() override { isRunning = false; }
    bool isOpen() const override { return isRunning; }
    std::optional<CameraPicture> takePicture() override { return isRunning ? std::optional(picture) : std::nullopt; }
};
