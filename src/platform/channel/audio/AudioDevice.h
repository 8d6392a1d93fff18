#pragma once

#include "platform/channel/audio/AudioBlock.h"

/// The microphone and the loudspeaker. They are one object because the echo of one is removed from the other.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    /// Called on the main thread.
    virtual void open() = 0;
    virtual void close() = 0;

    /// Called on the audio thread, once per block while the device is open. Neither may wait.
    virtual audio::Block capture() = 0;
    virtual void play(const audio::Block &block) = 0;
};
