/*
 * Decodes an MP4 file into memory: pictures keyed by their time in seconds, and sound as one run
 * of 16-bit mono samples. The constructor plays the whole file before it returns, so the lookups
 * only read what it stored. An end or a failure of the pipeline stops the wait, and a failure or
 * 120 seconds without either fails the test.
 */
#include "support/media/DecodedVideo.h"

#include "platform/gst/Images.h"
#include "platform/gst/Pipeline.h"
#include "support/Testing.h"
#include "support/channel/SoundMeter.h"

DecodedVideo::DecodedVideo(const QString &path)
{
    gst::Pipeline pipeline(QString("filesrc name=file ! qtdemux name=tracks"
                                   " tracks.video_0 ! queue ! avdec_h264 ! videoconvert ! %1"
                                   " ! appsink name=pictures sync=false async=false"
                                   " tracks.audio_0 ! queue ! avdec_aac ! audioconvert"
                                   " ! audio/x-raw,format=S16LE,channels=1 ! appsink name=sound sync=false async=false")
                               .arg(gst::ImageCaps));
    g_object_set(pipeline.element("file"), "location", qUtf8Printable(path), nullptr);
    pipeline.onSample("pictures", [this](GstSample *sample) {
        // The buffer's own timestamp is mapped through its segment, so that the key is the
        // position in the stream.
        const GstClockTime time = gst_segment_to_stream_time(gst_sample_get_segment(sample), GST_FORMAT_TIME,
                                                             GST_BUFFER_PTS(gst_sample_get_buffer(sample)));
        // copy() gives the map pixels that do not depend on the sample, which goes away.
        pictures[double(time) / GST_SECOND] = gst::toImage(sample).copy();
    });
    pipeline.onSample("sound", [this](GstSample *sample) {
        gst_structure_get_int(gst_caps_get_structure(gst_sample_get_caps(sample), 0), "rate", &sampleRate);
        GstBuffer *buffer = gst_sample_get_buffer(sample);
        const size_t end = sound.size();
        // Mono S16LE takes two bytes a sample, so a buffer of 2048 bytes adds 1024 entries.
        sound.resize(end + gst_buffer_get_size(buffer) / sizeof(qint16));
        gst_buffer_extract(buffer, 0, sound.data() + end, gst_buffer_get_size(buffer));
    });

    std::optional<QString> error;
    QObject::connect(&pipeline, &gst::Pipeline::ended, [&] { error = ""; });
    QObject::connect(&pipeline, &gst::Pipeline::failed, [&](const QString &reason) { error = reason; });
    EXPECT_TRUE(pipeline.play() && waitUntil([&] { return error.has_value(); }, 120)) << path;
    EXPECT_EQ(error.value_or(""), "") << path;
}

QImage DecodedVideo::pictureAt(double seconds) const
{
    // The picture on show is the last one that began by then. With pictures at 0, 0.04 and 0.08, a
    // time of 0.05 finds 0.08 and steps back to 0.04. A time before the first picture gives a null
    // image.
    const auto next = pictures.upperBound(seconds);
    return next == pictures.begin() ? QImage() : *std::prev(next);
}

QList<int> DecodedVideo::pitchesAt(double seconds) const
{
    SoundMeter meter(sampleRate);
    // The meter hears everything from the start up to a fifth of a second after the given time. At
    // 48000 Hz and 1 second that is the first 57600 samples, or fewer if the sound ends sooner.
    meter.write(std::span(sound).first(std::min(sound.size(), size_t((seconds + 0.2) * sampleRate))));
    return meter.pitches();
}
