#pragma once

#include <QList>

#include <functional>
#include <random>

/// A small cartoon orchestra. Each call mixes one sound in at a time in seconds; pitches are in hertz.
class Soundtrack
{
public:
    static constexpr int sampleRate = 44100;

    explicit Soundtrack(double seconds);

    void whistle(double at, double length, double from, double to);
    void sing(double at, double length, double pitch);
    /// Wordless speech.
    void babble(double at, double length, double pitch);
    void raspberry(double at, double length, double from, double to);
    void chime(double at, double pitch);
    void pop(double at);
    void boing(double at);
    void thud(double at);
    void smash(double at);
    void wind(double at, double length, double loudness);
    void drumRoll(double at, double length);
    void crickets(double at, double length);
    void fanfare(double at);
    void sadTrombone(double at);

    QList<qint16> samples() const;

private:
    /// A value over the course of a sound, given the seconds since it began.
    using Curve = std::function<double(double)>;

    /// `brightness` is the number of harmonics.
    void tone(double at, double length, int brightness, const Curve &pitch, const Curve &loudness);
    /// `sharpness` runs from a rumble near 0 to a hiss at 1.
    void noise(double at, double length, double sharpness, const Curve &loudness);
    void mix(double at, double length, const Curve &sound);

    QList<double> _mix;
    std::minstd_rand _random;
};
