/*
 * Queues samples between a writer and a reader that run at their own pace, under one lock.
 */
#include "platform/channel/audio/PlayoutBuffer.h"

#include <algorithm>

namespace {

// At 48 kHz these are 40 ms held back, 400 ms at most, and a look at the surplus every 3 s.
constexpr size_t reserve = 2 * audio::blockSize;
constexpr size_t capacity = 20 * audio::blockSize;
constexpr int readsPerShedding = 150;

} // namespace

void PlayoutBuffer::write(audio::Samples samples)
{
    const std::scoped_lock lock(_mutex);
    _samples.insert(_samples.end(), samples.begin(), samples.end());
    if (_samples.size() > capacity)
        _drop(_samples.size() - capacity);
}

audio::Block PlayoutBuffer::read()
{
    const std::scoped_lock lock(_mutex);
    audio::Block block{};
    // Starting takes 960 + 1920 samples, going on only 960, so one gap is followed by a new
    // reserve and not by stuttering.
    _isFilling = _samples.size() < block.size() + (_isFilling ? reserve : 0);
    if (_isFilling) {
        _lowestLevel = 0;
        return block;
    }
    std::copy_n(_samples.begin(), block.size(), block.begin());
    _drop(block.size());
    _shedSurplus();
    return block;
}

void PlayoutBuffer::_drop(size_t count)
{
    _samples.erase(_samples.begin(), _samples.begin() + qsizetype(count));
}

// What stayed in the buffer for a whole period only delays the sound.
void PlayoutBuffer::_shedSurplus()
{
    _lowestLevel = std::min(_lowestLevel, _samples.size());
    if (++_readsSinceShedding < readsPerShedding)
        return;
    // If the level never fell below 4800 samples, 2880 are dropped, which leaves the reserve of
    // 1920.
    if (_lowestLevel > reserve + audio::blockSize)
        _drop(_lowestLevel - reserve);
    _lowestLevel = SIZE_MAX;
    _readsSinceShedding = 0;
}
