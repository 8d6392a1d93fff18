/*
 * Keeps the state that video players share and gives up on a video that shows nothing new for too
 * long. beginVideo() starts a repeating check, while showFrame() and `ready` reset the time it
 * measures from.
 */
#include "platform/media/VideoPlayer.h"

#include "platform/engine/Clock.h"

#include <QDebug>

namespace {
constexpr double watchSeconds = 1;
}

VideoPlayer::VideoPlayer()
{
    connect(this, &VideoPlayer::ready, this, [this] { _progressAt = Clock::instance()->seconds(); });
}

void VideoPlayer::stop()
{
    pause();
    seekToStart();
    if (isInitialised())
        _state = State::Stopped;
}

bool VideoPlayer::isInitialised() const
{
    return _state != State::Unloaded && _state != State::Loading && _state != State::Failed;
}

void VideoPlayer::deleteTexture()
{
    _texture = {};
    Q_EMIT textureChanged();
}

void VideoPlayer::beginVideo(const QUrl &address)
{
    _address = address;
    _state = State::Loading;
    _videoSize = {0, 0};
    _progressAt = Clock::instance()->seconds();
    _patience.cancelInvoke();
    _patience.after(watchSeconds, [this] { _watch(); });
}

void VideoPlayer::_watch()
{
    if (_state == State::Unloaded || _state == State::Failed)
        return;
    const double now = Clock::instance()->seconds();
    // A paused video shows nothing, and is given its whole patience again when it plays.
    if (_state != State::Loading && _state != State::Playing)
        _progressAt = now;
    // Checked about once a second, so a video that last showed something at 0 s is given up at 8
    // to 9 s.
    if (now - _progressAt >= patienceSeconds) {
        qInfo().noquote() << "[VideoPlayer]" << _address.fileName() << "showed nothing for" << patienceSeconds << "s";
        // The check isn't scheduled again; the next beginVideo() restarts it.
        return giveUp();
    }
    _patience.after(watchSeconds, [this] { _watch(); });
}

void VideoPlayer::showFrame(const QImage &frame)
{
    _progressAt = Clock::instance()->seconds();
    _texture = frame;
    // beginVideo() emptied the size, so a video's first picture finds the old one empty.
    const bool isFirst = std::exchange(_videoSize, frame.size()).isEmpty();
    Q_EMIT textureChanged();
    if (isFirst)
        Q_EMIT firstFrameReady();
}
