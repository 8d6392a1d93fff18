#pragma once

#include "platform/channel/webrtc/Publication.h"
#include "platform/channel/webrtc/Subscription.h"

#include <map>

/// One stay in a room of the video server, from opening the socket until leaving or until something breaks.
/// Don't destroy it from inside one of its signals.
class RoomConnection : public QObject
{
    Q_OBJECT

public:
    struct Settings
    {
        QUrl server;
        QString secret;
        QString room;
        quint32 uid = 0;
        VideoChannel::EncoderSettings encoder;
    };

    RoomConnection(Settings settings, AudioMixer &mixer);
    ~RoomConnection() override;

    void pushFrame(const QImage &frame);
    QList<quint32> members() const;

Q_SIGNALS:
    void joined();
    void memberJoined(quint32 uid);
    void memberLeft(quint32 uid, VideoChannel::OfflineReason reason);
    void frameReceived(quint32 uid, const QImage &frame);
    /// May come more than once.
    void failed(const QString &reason);

private:
    void _attach();
    void _createRoom();
    void _joinRoom();
    void _onJoined(const QJsonObject &answer);
    void _onRoomEvent(const QJsonObject &event);
    void _subscribe(quint32 uid);
    void _remove(const QJsonValue &id, VideoChannel::OfflineReason reason);

    Settings _settings;
    AudioMixer &_mixer;
    qint64 _privateId = 0; // Proves to the server that a subscriber is a member.
    JanusSession _session;
    std::unique_ptr<JanusHandle> _member;
    std::unique_ptr<Publication> _publication;
    std::map<quint32, std::unique_ptr<Subscription>> _subscriptions;
};
