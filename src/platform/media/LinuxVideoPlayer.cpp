/*
 * Plays one video at a time through playbin. load() builds a Stream and pauses its pipeline, which
 * makes it fetch the first frame; the ASYNC_DONE that follows ends Loading. From then on _steer()
 * derives the pipeline's state from two flags, what the caller wants and whether data is short.
 * Frames come through the mailbox and events through the pipeline's queued messages, so both are
 * handled on this object's thread.
 */
#include "platform/media/LinuxVideoPlayer.h"

#include "platform/gst/ImageMailbox.h"
#include "platform/gst/Images.h"
#include "platform/gst/Pipeline.h"

#include <QDebug>

namespace {

// The volume has an element of its own: a sound server would remember a muted sink for the whole app.
constexpr char description[] = "playbin flags=video+audio video-filter=\"videoflip video-direction=auto\""
                               " video-sink=\"appsink caps=\\\"%1,pixel-aspect-ratio=1/1\\\"\""
                               " audio-filter=volume audio-sink=\"%2\"";

} // namespace

/// All that belongs to one video, so that nothing of it can arrive once the next is loaded.
struct LinuxVideoPlayer::Stream
{
    explicit Stream(const QString &loudspeaker)
        : pipeline(QString::fromLatin1(description).arg(QLatin1String(gst::ImageCaps), loudspeaker))
    {
    }

    // What the caller last asked for, kept while loading or buffering holds playback back.
    bool shouldPlay = false;
    bool isBuffering = false;
    // Declared before the pipeline and so destroyed after it, when no streaming thread can post
    // any more.
    gst::ImageMailbox mailbox;
    gst::Pipeline pipeline;
};

LinuxVideoPlayer::LinuxVideoPlayer(QString loudspeaker)
    : _loudspeaker(std::move(loudspeaker))
{
    connect(this, &VideoPlayer::volumeChanged, this, &LinuxVideoPlayer::_applyVolume);
}

QString LinuxVideoPlayer::systemLoudspeaker()
{
    // Not autoaudiosink, whose search loads the library of every sound system there is.
    gst::Pipeline probe("audiotestsrc ! pulsesink");
    // Reaching READY makes the sink connect to its server, without playing a sound.
    const bool hasServer
        = probe.isValid() && gst_element_set_state(probe.get(), GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    // With sync=true the fake sink discards sound at the pace of the clock.
    return hasServer ? "pulsesink" : "fakesink sync=true";
}

LinuxVideoPlayer::~LinuxVideoPlayer() = default;

void LinuxVideoPlayer::load(const QUrl &address)
{
    unload();
    beginVideo(address);
    _stream = std::make_unique<Stream>(_loudspeaker);
    gst::Pipeline &pipeline = _stream->pipeline;

    connect(&_stream->mailbox, &gst::ImageMailbox::delivered, this, &LinuxVideoPlayer::showFrame);
    connect(&pipeline, &gst::Pipeline::ended, this, &LinuxVideoPlayer::_onEnded);
    connect(&pipeline, &gst::Pipeline::failed, this, &LinuxVideoPlayer::_onFailed);
    pipeline.onMessage(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_BUFFERING, [this](GstMessage *message) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ASYNC_DONE)
            return _onPrerolled();
        int percent = 0;
        gst_message_parse_buffering(message, &percent);
        _onBuffering(percent < 100);
    });

    // An empty pipeline has neither of these properties.
    if (pipeline.isValid()) {
        g_object_set(pipeline.get(), "uri", address.toEncoded().constData(), nullptr);
        gst::Pipeline::onSample(
            gst::objectProperty<GstElement>(pipeline.get(), "video-sink").get(),
            [mailbox = &_stream->mailbox](GstSample *sample) { mailbox->post(gst::toImage(sample)); });
    }
    _applyVolume();
    // Queued, so that failed() comes after load() has returned. With the pipeline as context, the
    // call is dropped if the video is unloaded before.
    if (!pipeline.pause())
        QMetaObject::invokeMethod(
            &pipeline, [this] { _onFailed("it can't be opened"); }, Qt::QueuedConnection);
}

void LinuxVideoPlayer::unload()
{
    _stream.reset();
    _state = State::Unloaded;
}

void LinuxVideoPlayer::play()
{
    _setPlaying(true);
}

void LinuxVideoPlayer::pause()
{
    _setPlaying(false);
}

void LinuxVideoPlayer::seekToStart()
{
    if (!isInitialised())
        return;
    // Flushing throws away what is already queued, so the jump takes effect at once.
    gst_element_seek_simple(_stream->pipeline.get(), GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH, 0);
    // Reaching the end doesn't change the pipeline's own state, so a video that should play goes
    // on from the start without another play().
    if (_state == State::End)
        _state = _stream->shouldPlay ? State::Playing : State::Paused;
}

void LinuxVideoPlayer::_setPlaying(bool isPlaying)
{
    if (!_stream)
        return;
    // Before isInitialised() holds, this wish is all that is stored, and _onPrerolled() applies it
    // later.
    _stream->shouldPlay = isPlaying;
    if (isInitialised() && _state != State::End)
        _state = isPlaying ? State::Playing : State::Paused;
    _steer();
}

void LinuxVideoPlayer::_steer()
{
    // At 40 percent buffered the pipeline is paused even if shouldPlay is true, and it resumes by
    // itself at 100.
    if (isInitialised())
        _stream->shouldPlay && !_stream->isBuffering ? _stream->pipeline.play() : _stream->pipeline.pause();
}

void LinuxVideoPlayer::_applyVolume()
{
    if (!_stream || !_stream->pipeline.isValid())
        return;
    const auto filter = gst::objectProperty<GstElement>(_stream->pipeline.get(), "audio-filter");
    g_object_set(filter.get(), "volume", std::clamp(volume(), 0.0, 1.0), nullptr);
}

void LinuxVideoPlayer::_onPrerolled()
{
    // A flushing seek ends in ASYNC_DONE too, and must not announce ready() again.
    if (_state != State::Loading)
        return;
    _state = State::Paused;
    _setPlaying(_stream->shouldPlay);
    Q_EMIT ready();
}

void LinuxVideoPlayer::_onBuffering(bool isBuffering)
{
    // Messages at 10, 40 and 100 percent emit bufferingStarted() at the first, nothing at the
    // second and bufferingEnded() at the third.
    if (std::exchange(_stream->isBuffering, isBuffering) == isBuffering)
        return;
    _steer();
    Q_EMIT isBuffering ? bufferingStarted() : bufferingEnded();
}

void LinuxVideoPlayer::_onEnded()
{
    _state = State::End;
    Q_EMIT ended();
}

void LinuxVideoPlayer::giveUp()
{
    _onFailed("nothing came within the player's patience");
}

void LinuxVideoPlayer::_onFailed(const QString &reason)
{
    qInfo().noquote() << "[VideoPlayer]" << address().fileName() << "failed:" << reason;
    // This may run inside a signal of the very pipeline it destroys, which works because
    // Pipeline::_deliver() touches nothing after emitting. The state is set before failed(), so a
    // receiver can load another video at once.
    _stream.reset();
    _state = State::Failed;
    Q_EMIT failed();
}
