#pragma once

#include "platform/channel/audio/AudioDevice.h"
#include "platform/channel/audio/PlayoutBuffer.h"

#include <QString>

/// The desktop's microphone and loudspeaker (PulseAudio or PipeWire), with echo cancellation.
/// Without a microphone it only plays; without a loudspeaker either, it is silent.
class SystemAudioDevice : public AudioDevice
{
public:
    /// The arguments are the GStreamer elements that stand for the hardware.
    explicit SystemAudioDevice(QString microphone = QStringLiteral("pulsesrc provide-clock=false buffer-time=100000"),
                               QString loudspeaker = QStringLiteral("pulsesink provide-clock=false buffer-time=60000"));
    ~SystemAudioDevice() override;

    void open() override;
    void close() override;
    audio::Block capture() override;
    void play(const audio::Block &block) override;

private:
    bool _start(bool withMicrophone);

    QString _microphone;
    QString _loudspeaker;
    std::mutex _mutex; // The pipeline may be replaced while the device is open.
    std::shared_ptr<PlayoutBuffer> _captured;
    GstElement *_playback = nullptr;
    std::unique_ptr<gst::Pipeline> _pipeline;
};
