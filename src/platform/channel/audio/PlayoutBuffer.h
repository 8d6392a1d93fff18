#pragma once

#include "platform/channel/audio/AudioBlock.h"

#include <mutex>
#include <vector>

/// Turns sound that arrives in fits and starts into a steady run of blocks. It holds back as much as
/// the recent hold-ups needed and sheds the rest, so that delay does not build up. Thread-safe.
class PlayoutBuffer
{
public:
    void write(audio::Samples samples);
    /// Silence while there is too little to play.
    audio::Block read();

private:
    void _drop(size_t count);
    void _shedSurplus();

    std::mutex _mutex;
    std::vector<qint16> _samples;
    bool _isFilling = true;
    size_t _lowestLevel = SIZE_MAX;
    int _readsSinceShedding = 0;
};
