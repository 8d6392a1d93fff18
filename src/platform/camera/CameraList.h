#pragma once

#include "platform/camera/Camera.h"
#include "platform/gst/Gst.h"

/// The cameras that are plugged in. Once made it follows them in the background, so asking is cheap.
class CameraList
{
public:
    struct Entry
    {
        CameraInfo info;
        QString path; ///< Of its Video4Linux device
    };

    CameraList();
    ~CameraList();

    QList<Entry> entries() const;

private:
    gst::Ptr<GstDeviceProvider> _provider;
};
