/*
 * Feeds pictures and sound into a GStreamer pipeline that encodes both and muxes them into one MP4
 * file. Pictures keep the time they are given, while sound is timed by the count of samples
 * already written, so gaps are filled with silence. The commit calls share that count and the open
 * flag under one mutex. finishWriting() ends both tracks; _end() then stops the pipeline and
 * removes a failed file.
 */
#include "platform/media/Mp4Recorder.h"

#include "platform/gst/Images.h"

#include <QFile>

using namespace std::chrono_literals;

namespace {

// Sound comes in bursts on a busy machine. Within this much of its time it is joined on without a seam.
constexpr auto soundTolerance = 200ms;
constexpr int longestFinishMs = 10'000;

// Only a few raw pictures may wait. The queues hold what is encoded while the muxer waits for the other track.
QString describePipeline(const MediaRecorder::Settings &settings)
{
    // Sides are rounded down to even numbers, as I420 halves its colour planes: 1281 becomes 1280.
    // The key frame distance counts frames, so 2 s at 30 per second gives 60. Once 8 pictures
    // wait, the oldest are dropped.
    return QStringLiteral("mp4mux name=muxer ! filesink name=file async=false"
                          " appsrc name=pictures format=time max-bytes=0 max-buffers=8 leaky-type=downstream"
                          " ! videoconvertscale add-borders=false"
                          " ! video/x-raw,format=I420,width=%1,height=%2,pixel-aspect-ratio=1/1"
                          " ! openh264enc rate-control=bitrate complexity=low bitrate=%3 gop-size=%4"
                          " ! h264parse ! queue max-size-time=0 ! muxer."
                          " appsrc name=sound format=time"
                          " caps=audio/x-raw,format=F32LE,layout=interleaved,rate=%5,channels=%6"
                          " ! audioconvert dithering=none ! voaacenc ! queue max-size-time=0 ! muxer.")
        .arg(settings.size.width() / 2 * 2)
        .arg(settings.size.height() / 2 * 2)
        .arg(settings.videoBitRate)
        .arg(settings.keyFrameSeconds * settings.frameRate)
        .arg(settings.sampleRate)
        .arg(settings.channelCount);
}

// Runs on a streaming thread when the end of the stream gets to the file sink, by which time the
// muxer has pushed its index.
GstPadProbeReturn releaseAtEnd(GstPad *, GstPadProbeInfo *info, gpointer semaphore)
{
    if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS)
        static_cast<QSemaphore *>(semaphore)->release();
    return GST_PAD_PROBE_OK;
}

} // namespace

Mp4Recorder::Mp4Recorder(QString path, const Settings &settings, MediaRecorderFactory::FinishCallback onFinished)
    : _path(std::move(path))
    , _settings(settings)
    , _onFinished(std::move(onFinished))
    , _pipeline(describePipeline(settings))
{
    QObject::connect(&_pipeline, &gst::Pipeline::failed, &_pipeline, [this](const QString &reason) { _end(reason); });
    QObject::connect(&_pipeline, &gst::Pipeline::ended, &_pipeline,
                     [this] { _end(_lastFrameTime ? "" : "no picture was recorded"); });
    _isOpen = _start();
    if (!_isOpen)
        QMetaObject::invokeMethod(
            &_pipeline, [this] { _end("the encoder did not start"); }, Qt::QueuedConnection);
}

Mp4Recorder::~Mp4Recorder()
{
    if (_hasEnded)
        return;
    // Dropped first, so that _end() can't call into an owner that is just destroying this
    // recorder.
    _onFinished = {};
    Mp4Recorder::finishWriting();
    const bool isComplete = _lastFrameTime && _fileComplete.tryAcquire(1, longestFinishMs);
    _end(isComplete ? "" : "unfinished");
}

bool Mp4Recorder::_start()
{
    if (!_pipeline.isValid())
        return false;
    _pictures = GST_APP_SRC(_pipeline.element("pictures"));
    _sound = GST_APP_SRC(_pipeline.element("sound"));

    GstElement *file = _pipeline.element("file");
    g_object_set(file, "location", QFile::encodeName(_path).constData(), nullptr);
    // The bus speaks through the event loop, which the destructor can't wait for.
    const gst::Ptr<GstPad> pad(gst_element_get_static_pad(file, "sink"));
    gst_pad_add_probe(pad.get(), GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, releaseAtEnd, &_fileComplete, nullptr);
    return _pipeline.play();
}

void Mp4Recorder::commitFrame(const QImage &picture, Time time)
{
    const std::scoped_lock lock(_mutex);
    // An empty _lastFrameTime compares below every time, so the first picture passes; later ones
    // must move forward.
    if (!_isOpen || picture.isNull() || time <= _lastFrameTime)
        return;
    _lastFrameTime = time;
    gst_app_src_push_sample(_pictures, gst::toSample(picture, _settings.frameRate, time.count()).get());
    // The muxer takes no picture before it has the sound that goes with it.
    _writeSilenceUntil(time - 1s);
}

void Mp4Recorder::commitSamples(std::span<const float> samples, Time time)
{
    const std::scoped_lock lock(_mutex);
    if (!_isOpen || samples.empty())
        return;
    // 960 samples in 2 channels at 48000 Hz last 10 ms, so they began 10 ms before `time`.
    const Time start = time - Time(1s) * std::ssize(samples) / _settings.channelCount / _settings.sampleRate;
    // With 2 s written, a block from 2.15 s is simply appended, one from 2.3 s gets 0.3 s of
    // silence before it, and one from 1.8 s or earlier is dropped, as its place is taken.
    if (_samplesPerChannel == 0 || start > _soundLength() + soundTolerance)
        _writeSilenceUntil(start);
    if (start > _soundLength() - soundTolerance)
        _writeSound(samples);
}

void Mp4Recorder::finishWriting()
{
    const std::scoped_lock lock(_mutex);
    if (!std::exchange(_isOpen, false))
        return;
    // Pads the sound to the end of the last picture, one frame's length past its start.
    _writeSilenceUntil(_lastFrameTime.value_or(0s) + Time(1s) / _settings.frameRate);
    gst_app_src_end_of_stream(_pictures);
    gst_app_src_end_of_stream(_sound);
}

void Mp4Recorder::_end(const QString &error)
{
    if (std::exchange(_hasEnded, true))
        return;
    {
        // Unlocked again before the callback runs, which may destroy the recorder and this mutex
        // with it.
        const std::scoped_lock lock(_mutex);
        _isOpen = false;
    }
    _pipeline.stop();
    // Without its index, which is written last, nothing can play the file.
    if (!error.isEmpty())
        QFile::remove(_path);
    std::exchange(_onFinished, {})(error);
}

MediaRecorder::Time Mp4Recorder::_soundLength() const
{
    return Time(1s) * _samplesPerChannel / _settings.sampleRate;
}

void Mp4Recorder::_writeSound(std::span<const float> samples)
{
    GstBuffer *buffer = gst_buffer_new_memdup(samples.data(), samples.size_bytes());
    // The start time is taken before the count grows. The push below takes over the buffer, so it
    // isn't released here.
    GST_BUFFER_PTS(buffer) = _soundLength().count();
    _samplesPerChannel += std::ssize(samples) / _settings.channelCount;
    gst_app_src_push_buffer(_sound, buffer);
}

void Mp4Recorder::_writeSilenceUntil(Time time)
{
    // Up to 2 s at 48000 Hz, 96000 samples are due; with 90000 written, 6000 zeros go to each
    // channel. A time already covered, or a negative one, adds nothing.
    if (const qint64 missing = time * _settings.sampleRate / 1s - _samplesPerChannel; missing > 0)
        _writeSound(std::vector<float>(missing * _settings.channelCount));
}
