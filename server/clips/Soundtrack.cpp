/*
 * Synthesises cartoon sounds and adds them into one buffer whose length is fixed at construction.
 * Each instrument describes its pitch and loudness as curves over time and hands them to tone() or
 * noise(), which both write through mix(). Overlapping sounds simply add up, and samples() turns
 * the sum into 16-bit values. The random generator starts from its default seed, so the same calls
 * in the same order give the same sound, while an added random sound alters the later ones.
 */
#include "Soundtrack.h"

#include "Timing.h"

namespace {

auto steady(double value)
{
    return [=](double) { return value; };
}

// The rate is per second: a chime, at rate 3, is down to about 1% after its 1.5 s.
auto fading(double value, double rate)
{
    return [=](double t) { return value * std::exp(-rate * t); };
}

// Moves by equal ratios in equal times, which the ear hears as an even slide: 250 to 1000 passes
// 500 halfway. Both pitches must be above zero.
auto glide(double from, double to, double length)
{
    return [=](double t) { return from * std::pow(to / from, t / length); };
}

} // namespace

Soundtrack::Soundtrack(double seconds)
    : _mix(qsizetype(seconds * sampleRate))
{
}

void Soundtrack::whistle(double at, double length, double from, double to)
{
    tone(at, length, 1, glide(from, to, length), steady(0.22));
}

void Soundtrack::sing(double at, double length, double pitch)
{
    tone(
        at, length, 5, [=](double t) { return pitch * (1 + 0.05 * std::min(t, 1.0) * Time{t}.wave(6.5)); },
        steady(0.25));
}

// Each syllable slides between two random pitches around the given one. The last one is not cut
// short: a length of 0.3 gives three syllables and ends at 0.375.
void Soundtrack::babble(double at, double length, double pitch)
{
    constexpr double syllable = 0.125;
    std::uniform_real_distribution<double> inflection(0.8, 1.3);
    for (double start = 0; start < length; start += syllable) {
        const auto melody = glide(pitch * inflection(_random), pitch * inflection(_random), syllable);
        tone(at + start, syllable, 6, melody, [](double t) { return 0.25 * Time{t}.hop(0, syllable); });
    }
}

void Soundtrack::raspberry(double at, double length, double from, double to)
{
    const auto pitch = glide(from, to, length);
    tone(
        at, length, 24, [=](double t) { return pitch(t) * (1 + 0.12 * Time{t}.wave(13) + 0.1 * Time{t}.wave(3.7)); },
        [](double t) { return 0.3 + 0.15 * Time{t}.wave(31); });
}

void Soundtrack::chime(double at, double pitch)
{
    tone(at, 1.5, 2, steady(pitch), fading(0.25, 3));
}

void Soundtrack::pop(double at)
{
    tone(at, 0.08, 1, glide(250, 1100, 0.08), steady(0.5));
}

void Soundtrack::boing(double at)
{
    tone(
        at, 0.6, 4, [](double t) { return 150 + 260 * t + 70 * Time{t}.wave(17); }, fading(0.4, 4));
}

// A falling tone gives the weight, and a burst of noise that fades faster gives the impact.
void Soundtrack::thud(double at)
{
    tone(at, 0.4, 3, glide(150, 35, 0.4), fading(0.9, 8));
    noise(at, 0.3, 0.15, fading(1.6, 14));
}

void Soundtrack::smash(double at)
{
    noise(at, 0.6, 0.9, fading(0.5, 8));
    std::uniform_real_distribution<double> shard(2200, 5200);
    for (int i = 0; i < 8; ++i)
        tone(at + i * 0.045, 0.15, 1, steady(shard(_random)), fading(0.14, 20));
}

void Soundtrack::wind(double at, double length, double loudness)
{
    noise(at, length, 0.12, [=](double t) { return loudness * Time{t}.hop(0, length); });
}

// The remainder restarts the decay every 0.055 s, about 18 strokes a second, while the strokes
// grow from 0.2 to 0.6.
void Soundtrack::drumRoll(double at, double length)
{
    noise(at, length, 0.5, [=](double t) { return (0.2 + 0.4 * t / length) * std::exp(-50 * std::fmod(t, 0.055)); });
}

// Chirps for the first 0.2 s of every 0.55 s. Cutting off the negative halves of the wave splits
// each chirp into pulses.
void Soundtrack::crickets(double at, double length)
{
    tone(at, length, 1, steady(4200),
         [](double t) { return std::fmod(t, 0.55) < 0.2 ? 0.1 * std::max(0.0, Time{t}.wave(20)) : 0; });
}

void Soundtrack::fanfare(double at)
{
    for (const double pitch : {262, 330, 392, 523}) {
        tone(at, 0.13, 7, steady(pitch), steady(0.09));
        tone(at + 0.17, 0.9, 7, steady(pitch), fading(0.1, 1.5));
    }
}

void Soundtrack::sadTrombone(double at)
{
    for (const double pitch : {233, 220, 208}) {
        tone(at, 0.33, 9, glide(pitch * 0.96, pitch, 0.33), [](double t) { return 0.3 * Time{t}.hop(0, 0.36); });
        at += 0.36;
    }
    tone(
        at, 0.9, 9, [](double t) { return 196 + 7 * Time{t}.wave(6); }, fading(0.3, 1));
}

// The tanh stays within 1 either way, so however many sounds overlap, the result stays within
// 28000 and fits a qint16.
QList<qint16> Soundtrack::samples() const
{
    QList<qint16> result;
    result.reserve(_mix.size());
    // The curve rounds off peaks that would otherwise clip.
    for (const double sample : _mix)
        result += qint16(std::tanh(sample) * 28000);
    return result;
}

// The phase is summed sample by sample, so a changing pitch bends the wave without a jump. This
// relies on mix() asking for each sample once and in order.
void Soundtrack::tone(double at, double length, int brightness, const Curve &pitch, const Curve &loudness)
{
    double phase = 0;
    mix(at, length, [&](double t) {
        phase += tau * pitch(t) / sampleRate;
        double sample = 0;
        for (int harmonic = 1; harmonic <= brightness; ++harmonic)
            sample += std::sin(phase * harmonic) / harmonic;
        return sample * loudness(t);
    });
}

// Each sample moves the level towards a random value by the share `sharpness`. At 1 it is plain
// white noise; small shares smooth it and also make it quieter.
void Soundtrack::noise(double at, double length, double sharpness, const Curve &loudness)
{
    std::uniform_real_distribution<double> white(-1, 1);
    double level = 0;
    mix(at, length, [&](double t) {
        level += sharpness * (white(_random) - level);
        return level * loudness(t);
    });
}

void Soundtrack::mix(double at, double length, const Curve &sound)
{
    // Without a short fade at both ends, every sound would click.
    constexpr double fade = 0.006;
    // `at` must not be negative, since only the end is limited to the buffer; whatever runs past
    // it is dropped.
    const auto first = qsizetype(at * sampleRate);
    const auto end = std::min(_mix.size(), qsizetype((at + length) * sampleRate));
    for (qsizetype i = first; i < end; ++i) {
        const double t = double(i - first) / sampleRate;
        _mix[i] += sound(t) * std::min({1.0, t / fade, (length - t) / fade});
    }
}
