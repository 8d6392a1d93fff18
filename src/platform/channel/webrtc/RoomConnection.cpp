#include "platform/channel/webrtc/RoomConnection.h"

#include "platform/base/Addresses.h"

#include <QDebug>
#include <QJsonArray>
#include <QUuid>

using namespace std::chrono_literals;

namespace {

// Well over a full table: it is the app that tells a seventh player that the room is full.
constexpr int mostMembers = 16;
constexpr auto resubscribeDelay = 500ms;

// The server runs with textual ids, so that a channel's name is its room's id. 0 if this is no uid.
quint32 toUid(const QJsonValue &id)
{
    return id.toString().toUInt();
}

} // namespace

RoomConnection::RoomConnection(Settings settings, AudioMixer &mixer)
    : _settings(std::move(settings))
    , _mixer(mixer)
    , _session(_settings.server, _settings.secret)
{
    connect(&_session, &JanusSession::opened, this, &RoomConnection::_attach);
    connect(&_session, &JanusSession::lost, this, &RoomConnection::failed);
}

RoomConnection::~RoomConnection()
{
    if (_publication)
        _member->request({{"request", "leave"}});
}

void RoomConnection::pushFrame(const QImage &frame)
{
    if (_publication)
        _publication->pushFrame(frame);
}

QList<quint32> RoomConnection::members() const
{
    QList<quint32> uids;
    for (const auto &[uid, subscription] : _subscriptions)
        uids += uid;
    return uids;
}

void RoomConnection::_attach()
{
    _member = std::make_unique<JanusHandle>(_session);
    connect(_member.get(), &JanusHandle::attached, this, &RoomConnection::_createRoom);
    connect(_member.get(), &JanusHandle::roomEvent, this, &RoomConnection::_onRoomEvent);
    connect(_member.get(), &JanusHandle::failed, this, &RoomConnection::failed);
}

// The room is unlisted, and its secret is thrown away: nobody can destroy, record or forward it, or kick a member.
void RoomConnection::_createRoom()
{
    const QJsonObject request{{"request", "create"},       {"room", _settings.room},
                              {"is_private", true},        {"secret", QUuid::createUuid().toString(QUuid::Id128)},
                              {"lock_record", true},       {"require_pvtid", true},
                              {"publishers", mostMembers}, {"videocodec", "vp8"},
                              {"audiocodec", "opus"},      {"transport_wide_cc_ext", false}};
    _member->request(request, [this](const QJsonObject &, const QString &) { _joinRoom(); });
}

void RoomConnection::_joinRoom()
{
    const QJsonObject request{
        {"request", "join"}, {"ptype", "publisher"}, {"room", _settings.room}, {"id", QString::number(_settings.uid)}};
    _member->request(request, [this](const QJsonObject &answer, const QString &) { _onJoined(answer); });
}

void RoomConnection::_onJoined(const QJsonObject &answer)
{
    _privateId = answer["private_id"].toInteger();
    _publication = std::make_unique<Publication>(*_member, _mixer, _settings.encoder, isLoopback(_settings.server));
    connect(_publication.get(), &Publication::failed, this, &RoomConnection::failed);
    Q_EMIT joined();
    _onRoomEvent(answer);
}

void RoomConnection::_onRoomEvent(const QJsonObject &event)
{
    const QJsonArray publishers = event["publishers"].toArray();
    for (const QJsonValue publisher : publishers) {
        const quint32 uid = toUid(publisher["id"]);
        if (uid == 0 || _subscriptions.contains(uid))
            continue;
        _subscribe(uid);
        Q_EMIT memberJoined(uid);
    }
    // A member who leaves says so first; one whose connection breaks is first unpublished by the server.
    _remove(event["leaving"], VideoChannel::OfflineReason::Quit);
    _remove(event["unpublished"], VideoChannel::OfflineReason::Dropped);
}

void RoomConnection::_subscribe(quint32 uid)
{
    const QJsonObject request{{"request", "join"},
                              {"ptype", "subscriber"},
                              {"room", _settings.room},
                              {"private_id", _privateId},
                              {"streams", QJsonArray{QJsonObject{{"feed", QString::number(uid)}}}}};
    auto &subscription = _subscriptions[uid];
    subscription = std::make_unique<Subscription>(_session, request, _mixer, isLoopback(_settings.server));
    connect(subscription.get(), &Subscription::frameReceived, this,
            [this, uid](const QImage &frame) { Q_EMIT frameReceived(uid, frame); });

    // A link also breaks when its member leaves; then the subscription is gone before the retry, which dies with it.
    auto *retry = new QTimer(subscription.get());
    retry->setInterval(resubscribeDelay);
    retry->setSingleShot(true);
    connect(subscription.get(), &Subscription::failed, retry, qOverload<>(&QTimer::start));
    const auto resubscribe = [this, uid] {
        qInfo() << "[RoomConnection] lost the link to" << uid << "and subscribing again";
        _subscribe(uid);
    };
    connect(retry, &QTimer::timeout, subscription.get(), resubscribe, Qt::QueuedConnection);
}

void RoomConnection::_remove(const QJsonValue &id, VideoChannel::OfflineReason reason)
{
    if (const quint32 uid = toUid(id); _subscriptions.erase(uid))
        Q_EMIT memberLeft(uid, reason);
}
