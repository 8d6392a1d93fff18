#pragma once

#include "platform/channel/audio/AudioMixer.h"
#include "platform/channel/webrtc/JanusHandle.h"
#include "platform/channel/webrtc/PeerConnection.h"

/// The own picture and sound on their way to the server, as VP8 and Opus.
class Publication : public QObject
{
    Q_OBJECT

public:
    /// `member` is the handle that has joined the room.
    Publication(JanusHandle &member, AudioMixer &mixer, const VideoChannel::EncoderSettings &settings, bool isLoopback);
    ~Publication() override;

    void pushFrame(const QImage &frame);

Q_SIGNALS:
    void failed(const QString &reason);

private:
    void _startSending();
    void _setBitrate(int kbps);

    AudioMixer &_mixer;
    VideoChannel::EncoderSettings _settings;
    int _bitrateKbps;
    QTimer _bitrateRecovery;
    PeerConnection _connection;
    GstElement *_pictures = nullptr; // Set once there is a connection to send them over.
};
