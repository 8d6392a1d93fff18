#include "platform/media/VideoPlayer.h"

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
}

void VideoPlayer::showFrame(const QImage &frame)
{
    _texture = frame;
    const bool isFirst = std::exchange(_videoSize, frame.size()).isEmpty();
    Q_EMIT textureChanged();
    if (isFirst)
        Q_EMIT firstFrameReady();
}
