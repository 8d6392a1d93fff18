#pragma once

#include "platform/engine/Component.h"
#include "platform/media/VideoPlayer.h"

class FakeVideoPlayer;

/// Every address holds the same plain video, which plays on the engine's clock.
class FakeVideoPlayback : public Component, public VideoPlayback
{
public:
    std::unique_ptr<VideoPlayer> createPlayer() override;

    QSize size{640, 360};
    double loadSeconds = 0.2;
    /// A clip that stops here, in seconds, and never goes on: its server has hung.
    std::optional<double> stallAt;
    double lengthSeconds = 4;
    bool isBroken = false;

    /// Every address that was loaded, oldest first.
    QStringList loaded;
    /// The newest player, while it exists.
    QPointer<FakeVideoPlayer> player;

private:
    void update() override;

    QList<QPointer<FakeVideoPlayer>> _players;
};

class FakeVideoPlayer : public VideoPlayer
{
public:
    explicit FakeVideoPlayer(FakeVideoPlayback &playback);

    void load(const QUrl &address) override;
    void unload() override { _state = State::Unloaded; }
    void play() override { _setPlaying(true); }
    void pause() override { _setPlaying(false); }
    void seekToStart() override;

    void passFrame();

    double position = 0; ///< Seconds.

protected:
    void giveUp() override;

private:
    void _setPlaying(bool isPlaying);

    FakeVideoPlayback &_playback;
    double _lastFrame = 0;
    double _readyAt = 0;
    bool _shouldPlay = false;
};
