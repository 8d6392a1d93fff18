#pragma once

#include "platform/engine/Published.h"

#include <QByteArrayView>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>

/// The live call: one named channel at a time, in which every member sees and hears the others.
///
/// Call it on the main thread. Its signals come there too, and never from inside a call.
class VideoChannel : public QObject, public Published<VideoChannel>
{
    Q_OBJECT

public:
    enum class OfflineReason { Quit, Dropped };
    Q_ENUM(OfflineReason)

    /// Under a poor connection the bitrate falls towards its minimum; the size and the frame rate stay.
    struct EncoderSettings
    {
        QSize size{360, 640};
        int frameRate = 30;
        int bitrateKbps = 1500;
        int minBitrateKbps = 750;

        bool operator==(const EncoderSettings &) const = default;
    };

    /// Mixed audio is mono, as 16-bit little-endian samples at this rate.
    static constexpr int MixedAudioRate = 32000;
    using MixedAudioObserver = std::function<void(QByteArrayView samples)>;

    /// Nothing can be joined, played or recorded before the engine is created. The pass is that of the sign-in.
    virtual void createEngine(const QUrl &server, const QString &pass) = 0;
    /// Leaves the channel, without a signal, and lets go of the sound devices.
    virtual void destroyEngine() = 0;

    /// Applies from the next join.
    virtual void setEncoderSettings(const EncoderSettings &settings) = 0;

    /// Replaces any current channel, and keeps trying until it succeeds or is left. The name "" is never joined.
    virtual void join(const QString &channelId) = 0;
    /// Always answered with channelLeft(), and nothing more is heard of that channel.
    virtual void leave() = 0;

    /// Sends the picture as it is, upright, scaled to the encoder's size. Cheapest as Format_RGB32 of that size.
    /// Its pixels are shared, not copied, so paint the next frame into a new image. Dropped outside a channel.
    virtual void pushVideoFrame(const QImage &frame) = 0;

    /// These four last across channels. Switched off, a medium is neither sent nor received.
    virtual void setVideoEnabled(bool isEnabled) = 0;
    virtual void setAudioEnabled(bool isEnabled) = 0;
    /// Muted, the others get black or silence, while they are still seen and heard.
    virtual void muteLocalVideo(bool isMuted) = 0;
    virtual void muteLocalAudio(bool isMuted) = 0;

    /// Plays a sound file (a path, ":/..." or "qrc:/...") once, cutting short the effect with the same id.
    /// When published, the others hear it too.
    virtual void playEffect(int effectId, const QString &file, bool isPublished) = 0;

    /// The observer gets all that the player hears plus their own voice, without gaps, on the audio thread.
    /// An empty one unregisters. Once this returns, the previous observer is not running and never will again.
    virtual void setMixedAudioObserver(MixedAudioObserver observer) = 0;

Q_SIGNALS:
    /// Once per join, before any userJoined(). When the server is lost the others go offline, and they join
    /// again when it is back; the own uid stays.
    void joinSucceeded(const QString &channelId, quint32 uid, int elapsedMs);
    void userJoined(quint32 uid, int elapsedMs);
    void userOffline(quint32 uid, VideoChannel::OfflineReason reason);
    void channelLeft();

    /// Upright, in Format_RGB32. VideoSurface picks out one member's frames.
    void frameReceived(quint32 uid, const QImage &frame);
};
