#pragma once

#include "platform/channel/VideoChannel.h"

#include <QStringList>

/// A video channel without a network. The test plays the service and the other members, and reads what the app did.
class FakeVideoChannel : public VideoChannel
{
public:
    struct Effect
    {
        int id;
        QString file;
        bool isPublished;
    };

    void createEngine(const QUrl &, const QString &pass) override
    {
        hasEngine = true;
        enginePass = pass;
        ++enginesMade;
    }
    void destroyEngine() override;
    void setEncoderSettings(const EncoderSettings &settings) override { encoderSettings = settings; }
    void join(const QString &name) override;
    void leave() override;
    void pushVideoFrame(const QImage &frame) override;
    void setVideoEnabled(bool isEnabled) override { isVideoEnabled = isEnabled; }
    void setAudioEnabled(bool isEnabled) override { isAudioEnabled = isEnabled; }
    void muteLocalVideo(bool isMuted) override { isVideoMuted = isMuted; }
    void muteLocalAudio(bool isMuted) override { isAudioMuted = isMuted; }
    void playEffect(int id, const QString &file, bool isPublished) override { effects += {id, file, isPublished}; }
    void setMixedAudioObserver(MixedAudioObserver observer) override { mixedAudioObserver = std::move(observer); }

    /// What the service would report. These signal at once.
    void confirmJoin() { Q_EMIT joinSucceeded(channelId, ownUid, 0); }
    void addUser(quint32 uid) { Q_EMIT userJoined(uid, 0); }
    void removeUser(quint32 uid, OfflineReason reason = OfflineReason::Quit) { Q_EMIT userOffline(uid, reason); }
    void sendFrame(quint32 uid, const QImage &frame) { Q_EMIT frameReceived(uid, frame); }
    void sendMixedAudio(QByteArrayView samples) const;

    /// While set, a join succeeds in the next turn of the event loop; else it waits for confirmJoin().
    bool isReachable = true;
    QString enginePass;
    int enginesMade = 0;
    quint32 ownUid = 1000;

    bool hasEngine = false;
    EncoderSettings encoderSettings;
    QString channelId; // Joined or being joined.
    QStringList joins;
    int leaveCount = 0;
    QImage lastFrame;
    int frameCount = 0;
    bool isVideoEnabled = true;
    bool isAudioEnabled = true;
    bool isVideoMuted = false;
    bool isAudioMuted = false;
    QList<Effect> effects;
    MixedAudioObserver mixedAudioObserver;
};
