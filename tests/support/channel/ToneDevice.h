#pragma once

#include "platform/channel/audio/AudioDevice.h"
#include "support/channel/SoundMeter.h"

#include <atomic>

/// A sound device whose microphone picks up a pure tone, and whose loudspeaker is measured.
class ToneDevice : public AudioDevice
{
public:
    void open() override { isOpen = true; }
    void close() override;
    audio::Block capture() override;
    void play(const audio::Block &block) override { heard.write(block); }

    /// In Hz; 0 is silence. The tone is quiet enough for six of them to be mixed without clipping.
    std::atomic<int> pitch = 0;
    SoundMeter heard;
    bool isOpen = false;

private:
    qint64 _position = 0;
};
