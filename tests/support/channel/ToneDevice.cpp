/*
 * Generates a sine wave as the microphone's input, and forgets what was heard when the device
 * closes.
 */
#include "support/channel/ToneDevice.h"

#include <cmath>
#include <numbers>

void ToneDevice::close()
{
    isOpen = false;
    heard.clear();
}

audio::Block ToneDevice::capture()
{
    constexpr double amplitude = 0.15 * INT16_MAX;
    const double step = 2 * std::numbers::pi * pitch / audio::rate;
    audio::Block block;
    // A whole number of Hz ends its cycle at each full second, so the position can wrap there
    // without a click.
    for (qint16 &sample : block)
        sample = qint16(amplitude * std::sin(step * double(_position++ % audio::rate)));
    return block;
}
