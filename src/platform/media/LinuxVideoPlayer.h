#pragma once

#include "platform/media/VideoPlayer.h"

/// Plays whatever GStreamer can decode.
class LinuxVideoPlayer : public VideoPlayer
{
public:
    /// `loudspeaker` is a sink in gst-launch syntax. The usual one plays into nothing where there is no sound device.
    explicit LinuxVideoPlayer(QString loudspeaker = systemLoudspeaker());
    /// The sound server, as the call uses it; silence where there is none.
    static QString systemLoudspeaker();
    ~LinuxVideoPlayer() override;

    void load(const QUrl &address) override;
    void unload() override;
    void play() override;
    void pause() override;
    void seekToStart() override;

protected:
    void giveUp() override;

private:
    struct Stream;

    void _setPlaying(bool isPlaying);
    void _steer();
    void _applyVolume();
    void _onPrerolled();
    void _onBuffering(bool isBuffering);
    void _onEnded();
    void _onFailed(const QString &reason);

    QString _loudspeaker;
    std::unique_ptr<Stream> _stream;
};

class LinuxVideoPlayback : public VideoPlayback
{
public:
    std::unique_ptr<VideoPlayer> createPlayer() override { return std::make_unique<LinuxVideoPlayer>(); }
};
