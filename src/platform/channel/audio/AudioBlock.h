#pragma once

#include "platform/gst/Gst.h"

#include <QtGlobal>

#include <array>
#include <chrono>
#include <functional>
#include <span>

namespace gst {
class Pipeline;
}

/// The one format in which sound moves inside the video channel: mono, in blocks of one Opus packet.
namespace audio {

inline constexpr int rate = 48000;
inline constexpr char caps[] = "audio/x-raw,format=S16LE,layout=interleaved,rate=48000,channels=1";
inline constexpr std::chrono::milliseconds blockDuration{20};
inline constexpr size_t blockSize = rate * blockDuration.count() / 1000;

using Block = std::array<qint16, blockSize>;
using Samples = std::span<const qint16>;

/// Adds as many samples as fit, clipping what gets too loud.
void mixInto(Block &mix, Samples samples);

void push(GstElement *appSource, const Block &block);

/// Calls `handler` on a streaming thread with what reaches the appsink of this name.
void onSamples(gst::Pipeline &pipeline, const char *sinkName, std::function<void(Samples)> handler);

} // namespace audio
