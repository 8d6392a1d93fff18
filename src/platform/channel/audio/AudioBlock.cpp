/*
 * Mixes blocks of samples and carries them into and out of GStreamer pipelines.
 */
#include "platform/channel/audio/AudioBlock.h"

#include "platform/gst/Pipeline.h"

#include <gst/app/gstappsrc.h>

#include <algorithm>

namespace audio {

void mixInto(Block &mix, Samples samples)
{
    const size_t count = std::min(mix.size(), samples.size());
    // The sum is an int, so it can't wrap before it is clipped: 30000 + 10000 becomes 32767.
    for (size_t i = 0; i < count; ++i)
        mix[i] = qint16(std::clamp(mix[i] + samples[i], INT16_MIN, INT16_MAX));
}

void push(GstElement *appSource, const Block &block)
{
    GstBuffer *buffer = gst_buffer_new_memdup(block.data(), sizeof block);
    GST_BUFFER_DURATION(buffer) = std::chrono::nanoseconds(blockDuration).count();
    // The appsrc takes over the buffer, so there is no unref here.
    gst_app_src_push_buffer(GST_APP_SRC(appSource), buffer);
}

void onSamples(gst::Pipeline &pipeline, const char *sinkName, std::function<void(Samples)> handler)
{
    pipeline.onSample(sinkName, [handler = std::move(handler)](GstSample *sample) {
        GstBuffer *buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
            return;
        // The samples are a view of the mapped buffer, so a handler that wants to keep them must
        // copy them before it returns.
        handler({reinterpret_cast<const qint16 *>(map.data), map.size / sizeof(qint16)});
        gst_buffer_unmap(buffer, &map);
    });
}

} // namespace audio
