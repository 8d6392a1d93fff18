/*
 * Stands in for video playback without decoding anything. A load only notes the address and when
 * it will be ready; the playback's update then takes every living player one step on, and that
 * step changes the state, emits the signals and shows frames. The settings are read from the
 * playback at each step, so a test may change them midway.
 */
#include "support/media/FakeVideoPlayer.h"

std::unique_ptr<VideoPlayer> FakeVideoPlayback::createPlayer()
{
    auto created = std::make_unique<FakeVideoPlayer>(*this);
    player = created.get();
    _players.append(player);
    return created;
}

void FakeVideoPlayback::update()
{
    _players.removeAll(nullptr);
    // The loop runs over a copy, because a slot called from passFrame() may create a player. It
    // may also delete one, hence the null check.
    for (const auto &each : QList(_players)) {
        if (each)
            each->passFrame();
    }
}

FakeVideoPlayer::FakeVideoPlayer(FakeVideoPlayback &playback)
    : _playback(playback)
{
}

void FakeVideoPlayer::load(const QUrl &address)
{
    beginVideo(address);
    _playback.loaded.append(address.toString());
    _readyAt = Clock::instance()->seconds() + _playback.loadSeconds;
    _shouldPlay = false;
    position = 0;
}

void FakeVideoPlayer::seekToStart()
{
    position = 0;
    if (_state == State::End)
        _state = _shouldPlay ? State::Playing : State::Paused;
}

void FakeVideoPlayer::_setPlaying(bool isPlaying)
{
    _shouldPlay = isPlaying;
    // Before the video is ready the wish is only remembered, and passFrame() applies it. After the
    // end, play() has no visible effect until seekToStart().
    if (isInitialised() && _state != State::End)
        _state = isPlaying ? State::Playing : State::Paused;
}

void FakeVideoPlayer::passFrame()
{
    const double now = Clock::instance()->seconds();
    // Taken in every state, so that time spent loading or paused is not added to the position
    // later.
    const double elapsed = now - std::exchange(_lastFrame, now);

    if (_state == State::Loading && now >= _readyAt) {
        _state = _playback.isBroken ? State::Failed : _shouldPlay ? State::Playing : State::Paused;
        Q_EMIT _playback.isBroken ? failed() : ready();
    } else if (_state == State::Playing && position >= _playback.lengthSeconds) {
        _state = State::End;
        Q_EMIT ended();
    } else if (_state == State::Playing && _playback.stallAt && position >= *_playback.stallAt) {
        // The state stays Playing and no signal comes, so only the missing frames tell of the
        // stall.
        return;
    } else if (_state == State::Playing) {
        position += elapsed;
        QImage frame(_playback.size, QImage::Format_RGB32);
        frame.fill(Qt::darkCyan);
        showFrame(frame);
    }
}

void FakeVideoPlayer::giveUp()
{
    _state = State::Failed;
    Q_EMIT failed();
}
