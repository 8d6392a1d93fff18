#pragma once

#include "platform/channel/audio/AudioBlock.h"

#include <QList>

#include <mutex>

/// Listens to mono sound and tells how loud its last fifth of a second was, and which tones it held. Thread-safe.
class SoundMeter
{
public:
    explicit SoundMeter(int rate = audio::rate);

    void write(audio::Samples samples);
    void clear();

    /// The root mean square, where 1 is full scale.
    double level() const;
    /// The tones from 100 to 2000 Hz, to the nearest 10 Hz, loudest first. They must lie 40 Hz apart.
    QList<int> pitches() const;

private:
    std::vector<qint16> _snapshot() const;

    int _rate;
    mutable std::mutex _mutex;
    std::vector<qint16> _samples;
};
