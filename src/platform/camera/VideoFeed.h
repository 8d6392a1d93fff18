#pragma once

#include "platform/gst/ImageMailbox.h"
#include "platform/gst/Pipeline.h"

#include <memory>

/// Moving pictures from a webcam or a looped video, cropped and scaled on GStreamer's threads.
class VideoFeed
{
public:
    static std::unique_ptr<VideoFeed> fromWebcam(const QString &devicePath, QSize size, int framesPerSecond);
    static std::unique_ptr<VideoFeed> fromFile(const QString &file, QSize size);

    bool hasFailed() const { return _hasFailed; }
    /// The newest picture, or null when none has come since the last call.
    QImage takePicture() { return std::exchange(_newest, {}); }

private:
    VideoFeed(const QString &source, QSize size);
    void _start(const char *sourceProperty, const QString &value);

    QImage _newest;
    bool _hasFailed = false;
    gst::ImageMailbox _mailbox;
    gst::Pipeline _pipeline;
};
