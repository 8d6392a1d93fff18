#pragma once

#include "platform/channel/VideoChannel.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

class AudioDevice;
class RoomConnection;

/// The video channel as WebRTC through a Janus VideoRoom server. It holds what the player asked for,
/// and makes one RoomConnection after another for as long as they want to be in the channel.
class WebRtcVideoChannel : public VideoChannel
{
public:
    /// With the desktop's microphone and loudspeaker.
    WebRtcVideoChannel();
    explicit WebRtcVideoChannel(std::shared_ptr<AudioDevice> audioDevice);
    ~WebRtcVideoChannel() override;

    void createEngine(const QUrl &server, const QString &pass) override;
    void destroyEngine() override;
    void setEncoderSettings(const EncoderSettings &settings) override { _encoderSettings = settings; }
    void join(const QString &channelId) override;
    void leave() override;
    void pushVideoFrame(const QImage &frame) override;
    void setVideoEnabled(bool isEnabled) override;
    void setAudioEnabled(bool isEnabled) override;
    void muteLocalVideo(bool isMuted) override;
    void muteLocalAudio(bool isMuted) override;
    void playEffect(int effectId, const QString &file, bool isPublished) override;
    void setMixedAudioObserver(MixedAudioObserver observer) override;

private:
    struct Engine;

    /// One join, until its leave. Whatever is queued for it is dropped when it is destroyed.
    struct Visit : QObject
    {
        QString channelId;
        quint32 uid = 0;
        QElapsedTimer age;
        bool hasSucceeded = false;
        int failures = 0;
    };

    void _connectToRoom();
    void _onJoined();
    void _onConnectionFailed(const QString &reason);
    void _endVisit();
    void _later(std::function<void()> report);
    void _updateAudio();
    void _pushBlackFrame();

    std::shared_ptr<AudioDevice> _audioDevice;
    EncoderSettings _encoderSettings;
    bool _isVideoEnabled = true;
    bool _isAudioEnabled = true;
    bool _isVideoMuted = false;
    bool _isAudioMuted = false;
    bool _isDeviceOpen = false;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<Visit> _visit;
    std::unique_ptr<RoomConnection> _connection;
};
