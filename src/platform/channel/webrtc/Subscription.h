#pragma once

#include "platform/channel/audio/AudioMixer.h"
#include "platform/channel/webrtc/JanusHandle.h"
#include "platform/channel/webrtc/PeerConnection.h"
#include "platform/gst/ImageMailbox.h"

/// Another member's picture and sound on their way from the server. The sound goes straight to the mixer.
class Subscription : public QObject
{
    Q_OBJECT

public:
    /// `request` is the VideoRoom request that subscribes to that member.
    Subscription(JanusSession &session, const QJsonObject &request, AudioMixer &mixer, bool isLoopback);

Q_SIGNALS:
    void frameReceived(const QImage &frame);
    void failed(const QString &reason);

private:
    void _answer(const QString &offerSdp);

    JanusHandle _handle;
    gst::ImageMailbox _frames;
    PeerConnection _connection;
};
