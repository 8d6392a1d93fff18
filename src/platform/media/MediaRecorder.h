#pragma once

#include "platform/engine/Callback.h"
#include "platform/engine/Published.h"

#include <QImage>

#include <chrono>
#include <memory>
#include <span>

/// Writes one MP4 file. No call waits for the encoder: when it falls behind, pictures are left out.
///
/// Destroying a recorder that is still writing ends its file properly, which may take a moment.
class MediaRecorder
{
public:
    /// Since the start of the recording.
    using Time = std::chrono::nanoseconds;

    struct Settings
    {
        QSize size; ///< An odd side loses a pixel.
        int frameRate = 0;
        int sampleRate = 0;
        int channelCount = 0;
        int videoBitRate = 0;
        int keyFrameSeconds = 0;
    };

    virtual ~MediaRecorder() = default;

    /// The picture is scaled to the video's size. Its pixels are shared, not copied.
    virtual void commitFrame(const QImage &picture, Time time) = 0;
    /// The interleaved samples that ended at `time`. Where none come there is silence. Any thread may call this.
    virtual void commitSamples(std::span<const float> samples, Time time) = 0;
    virtual void finishWriting() = 0;
};

class MediaRecorderFactory : public Published<MediaRecorderFactory>
{
public:
    /// Why there is no file; empty when it is complete.
    using FinishCallback = Callback<QString>;

    virtual ~MediaRecorderFactory() = default;

    /// `onFinished` is called once, from the event loop: after finishWriting(), or as soon as writing fails.
    /// It may destroy the recorder.
    virtual std::unique_ptr<MediaRecorder> create(const QString &path, const MediaRecorder::Settings &settings,
                                                  FinishCallback onFinished)
        = 0;
};
