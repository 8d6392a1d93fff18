/*
 * Keeps a sliding window of the newest samples and measures it on demand. Sound is written in at
 * one end and falls out at the other, under a lock, and each measurement works on its own copy of
 * the window. Loudness is taken over the raw samples, while tones are sought by probing a grid of
 * pitches one at a time.
 */
#include "support/channel/SoundMeter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

constexpr double fullScale = 32768;
constexpr double quietestTone = 0.04;
constexpr int pitchStep = 10;

// Goertzel's algorithm under a Hann window, which halves the amplitude.
double amplitudeAt(const std::vector<double> &windowed, double cyclesPerSample)
{
    // At its own frequency a tone of amplitude A sums to A * N / 2, and the window makes that A *
    // N / 4, so the 4 / N below gives back A.
    const double factor = 2 * std::cos(2 * std::numbers::pi * cyclesPerSample);
    double last = 0;
    double beforeLast = 0;
    for (const double sample : windowed)
        beforeLast = std::exchange(last, sample + factor * last - beforeLast);
    return 4 * std::sqrt(last * last + beforeLast * beforeLast - factor * last * beforeLast) / windowed.size();
}

} // namespace

// The window starts as silence of its full length, 1600 samples at a rate of 8000, and keeps that
// length from then on.
SoundMeter::SoundMeter(int rate)
    : _rate(rate)
    , _samples(rate / 5)
{
}

void SoundMeter::write(audio::Samples samples)
{
    const std::scoped_lock lock(_mutex);
    _samples.insert(_samples.end(), samples.begin(), samples.end());
    // Dropping as many as came in holds the length, even for a block longer than the window.
    _samples.erase(_samples.begin(), _samples.begin() + qsizetype(samples.size()));
}

void SoundMeter::clear()
{
    const std::scoped_lock lock(_mutex);
    std::ranges::fill(_samples, 0);
}

std::vector<qint16> SoundMeter::_snapshot() const
{
    // The copy keeps the lock short, so that a writer need not wait for the 191 probes of
    // pitches().
    const std::scoped_lock lock(_mutex);
    return _samples;
}

double SoundMeter::level() const
{
    const std::vector<qint16> samples = _snapshot();
    double energy = 0;
    for (const double sample : samples)
        energy += sample * sample;
    return std::sqrt(energy / samples.size()) / fullScale;
}

QList<int> SoundMeter::pitches() const
{
    const std::vector<qint16> samples = _snapshot();
    std::vector<double> windowed(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        windowed[i] = samples[i] / fullScale * std::pow(std::sin(std::numbers::pi * i / samples.size()), 2);

    std::multimap<double, int, std::greater<>> byAmplitude;
    for (int pitch = 100; pitch <= 2000; pitch += pitchStep)
        byAmplitude.emplace(amplitudeAt(windowed, double(pitch) / _rate), pitch);

    QList<int> found;
    for (const auto &[amplitude, pitch] : byAmplitude) {
        // A tone also spills into the pitches beside it. Once 440 is found, 410 to 470 are passed
        // over, and 480 can count again.
        const auto isNear = [pitch](int other) { return std::abs(other - pitch) < 4 * pitchStep; };
        if (amplitude >= quietestTone && std::ranges::none_of(found, isNear))
            found += pitch;
    }
    return found;
}
