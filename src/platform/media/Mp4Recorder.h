/*
 * Declares a recorder whose sound count and open flag are shared between the committing threads
 * and the event loop, and the factory that creates it.
 */
#pragma once

#include "platform/gst/Pipeline.h"
#include "platform/media/MediaRecorder.h"

#include <QSemaphore>

#include <gst/app/gstappsrc.h>

#include <mutex>
#include <optional>

/// H.264 and AAC, encoded on GStreamer's threads.
class Mp4Recorder : public MediaRecorder
{
public:
    Mp4Recorder(QString path, const Settings &settings, MediaRecorderFactory::FinishCallback onFinished);
    ~Mp4Recorder() override;

    void commitFrame(const QImage &picture, Time time) override;
    void commitSamples(std::span<const float> samples, Time time) override;
    void finishWriting() override;

private:
    bool _start();
    void _end(const QString &error);

    // These three need the mutex.
    Time _soundLength() const;
    void _writeSound(std::span<const float> samples);
    void _writeSilenceUntil(Time time);

    const QString _path;
    const Settings _settings;
    MediaRecorderFactory::FinishCallback _onFinished;
    bool _hasEnded = false;
    // Empty until a picture is accepted; without one the file counts as failed.
    std::optional<Time> _lastFrameTime;

    std::mutex _mutex;
    // True from a successful start until finishWriting() or the end; no commit is accepted while
    // it is false.
    bool _isOpen = false;
    // Silence included: this count is the sound track's clock.
    qint64 _samplesPerChannel = 0;

    QSemaphore _fileComplete;
    GstAppSrc *_pictures = nullptr;
    GstAppSrc *_sound = nullptr;
    // Declared last and so destroyed first: its probe and signal handlers use the members above.
    gst::Pipeline _pipeline;
};

class Mp4RecorderFactory : public MediaRecorderFactory
{
public:
    std::unique_ptr<MediaRecorder> create(const QString &path, const MediaRecorder::Settings &settings,
                                          FinishCallback onFinished) override
    {
        return std::make_unique<Mp4Recorder>(path, settings, std::move(onFinished));
    }
};
