#pragma once

#include "platform/media/MediaRecorder.h"

#include <QQuickItem>
#include <QQuickItemGrabResult>

/// Real time, like the sound that it stamps, whatever the pace of the engine's clock. Any thread may read it.
class RecordingClock
{
public:
    MediaRecorder::Time now() const { return std::chrono::steady_clock::now() - _start; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// Gives the recorder a picture at the end of every frame, for as long as it exists.
class CameraInput : public QObject
{
public:
    /// Records the face picture.
    CameraInput(MediaRecorder &recorder, RecordingClock clock);
    /// Records an item and its children, without whatever lies over them.
    CameraInput(MediaRecorder &recorder, RecordingClock clock, QQuickItem *stage, QSize size);

private:
    QSharedPointer<QQuickItemGrabResult> _grabbing;
    QImage _picture;
};

/// Gives the recorder the channel's mixed audio, on the audio thread. Once it is destroyed that thread has let go.
class AudioInput
{
public:
    AudioInput(MediaRecorder &recorder, RecordingClock clock);
    ~AudioInput();
    Q_DISABLE_COPY_MOVE(AudioInput)

    static std::vector<float> getFloatsFromPCM16Bytes(QByteArrayView bytes);
};
