/*
 * Keeps a player in a channel across broken connections through three nested lifetimes: the engine
 * with its mixer, the visit from join to leave, and the connection, which is replaced after a
 * failure. Most of what a connection reports is queued on the visit, so ending the visit drops it.
 * The mute and enable flags outlive all three and are applied again to a new engine.
 */
#include "platform/channel/WebRtcVideoChannel.h"

#include "platform/channel/audio/EffectPlayer.h"
#include "platform/channel/audio/SystemAudioDevice.h"
#include "platform/channel/webrtc/RoomConnection.h"

#include <QDebug>
#include <QRandomGenerator>

using namespace std::chrono_literals;

namespace {

// The wait grows by one step per failure in a row: 250 ms after the first, 1 s after the fourth, 2
// s from the eighth on.
constexpr auto retryStep = 250ms;
constexpr auto longestRetryDelay = 2000ms;

// Loading the plugins and making the DTLS key take up to a second, once per process. Better here than
// on the main thread during the first join.
void warmUp()
{
    gst::init();
    for (const char *name : {"dtlsdec", "webrtcbin", "srtpenc", "vp8enc", "opusenc", "rtpvp8pay", "videoconvert"}) {
        // The factory returns a floating reference, or null if the plugin is missing. Sinking it
        // first lets the unref free the element.
        if (GstElement *element = gst_element_factory_make(name, nullptr))
            gst_object_unref(gst_object_ref_sink(element));
    }
}

} // namespace

// The order matters: the effects refer to the mixer, so they are built after it and destroyed
// before it. The thread comes last, so destruction joins it first, and may wait for a warm-up that
// is still running.
struct WebRtcVideoChannel::Engine
{
    QUrl server;
    QString applicationId;
    AudioMixer mixer{};
    EffectPlayer effects{mixer};
    std::jthread warmUpThread{warmUp};
};

WebRtcVideoChannel::WebRtcVideoChannel()
    : WebRtcVideoChannel(std::make_shared<SystemAudioDevice>())
{
}

WebRtcVideoChannel::WebRtcVideoChannel(std::shared_ptr<AudioDevice> audioDevice)
    : _audioDevice(std::move(audioDevice))
{
}

WebRtcVideoChannel::~WebRtcVideoChannel()
{
    _endVisit();
}

void WebRtcVideoChannel::createEngine(const QUrl &server, const QString &applicationId)
{
    // The connection was given the old mixer, and that mixer may hold the device, so both are
    // released before the engine is replaced.
    _endVisit();
    _engine = std::make_unique<Engine>(server, applicationId);
    _updateAudio();
}

void WebRtcVideoChannel::destroyEngine()
{
    _endVisit();
    _engine.reset();
}

void WebRtcVideoChannel::join(const QString &channelId)
{
    _endVisit();
    if (!_engine || channelId.isEmpty())
        return;
    _visit = std::make_unique<Visit>();
    _visit->channelId = channelId;
    // The upper bound is exclusive, so this gives 1 to UINT32_MAX - 1 and never 0. The visit keeps
    // the number, so it stays the same across reconnections.
    _visit->uid = QRandomGenerator::system()->bounded(1U, UINT32_MAX);
    _visit->age.start();
    _connectToRoom();
    _updateAudio();
}

void WebRtcVideoChannel::leave()
{
    _endVisit();
    // Queued on the channel itself, since the visit that carries the other reports is gone by now.
    QMetaObject::invokeMethod(this, &VideoChannel::channelLeft, Qt::QueuedConnection);
}

void WebRtcVideoChannel::_endVisit()
{
    // The connection's handlers use the visit, so the connection goes first. Destroying the visit
    // also cancels a waiting retry, and _updateAudio() then closes the device.
    _connection.reset();
    _visit.reset();
    _updateAudio();
}

// Listeners may leave or join from inside a signal, so none is emitted with the connection on the stack.
void WebRtcVideoChannel::_later(std::function<void()> report)
{
    QMetaObject::invokeMethod(_visit.get(), std::move(report), Qt::QueuedConnection);
}

void WebRtcVideoChannel::_connectToRoom()
{
    _connection
        = std::make_unique<RoomConnection>(RoomConnection::Settings{_engine->server, _engine->applicationId,
                                                                    _visit->channelId, _visit->uid, _encoderSettings},
                                           _engine->mixer);
    RoomConnection *connection = _connection.get();
    connect(connection, &RoomConnection::joined, this, &WebRtcVideoChannel::_onJoined);
    connect(connection, &RoomConnection::memberJoined, this,
            [this](quint32 uid) { _later([this, uid] { Q_EMIT userJoined(uid, int(_visit->age.elapsed())); }); });
    connect(connection, &RoomConnection::memberLeft, this,
            [this](quint32 uid, OfflineReason reason) { _later([=, this] { Q_EMIT userOffline(uid, reason); }); });
    connect(connection, &RoomConnection::frameReceived, this, [this](quint32 uid, const QImage &frame) {
        if (_isVideoEnabled)
            Q_EMIT frameReceived(uid, frame);
    });
    // A connection may fail more than once before the queued call runs. The first call destroys
    // it, which clears the pointer, so later ones neither count again nor tear down its successor.
    connect(connection, &RoomConnection::failed, this, [this, broken = QPointer(connection)](const QString &reason) {
        _later([this, broken, reason] {
            if (broken)
                _onConnectionFailed(reason);
        });
    });
}

void WebRtcVideoChannel::_onJoined()
{
    _visit->failures = 0;
    // Listeners hear of success once per visit; a reconnection is only logged.
    if (std::exchange(_visit->hasSucceeded, true)) {
        qInfo() << "[VideoChannel] back in the channel";
        return;
    }
    _later([this, channelId = _visit->channelId] {
        Q_EMIT joinSucceeded(channelId, _visit->uid, int(_visit->age.elapsed()));
    });
}

void WebRtcVideoChannel::_onConnectionFailed(const QString &reason)
{
    if (_visit->failures++ == 0)
        qInfo().noquote() << "[VideoChannel] no connection to the video server, trying again:" << reason;
    // The members are read before the reset, as the list goes with the connection.
    for (const quint32 uid : _connection->members())
        _later([this, uid] { Q_EMIT userOffline(uid, OfflineReason::Dropped); });
    _connection.reset();
    QTimer::singleShot(std::min(retryStep * _visit->failures, longestRetryDelay), _visit.get(),
                       [this] { _connectToRoom(); });
}

void WebRtcVideoChannel::pushVideoFrame(const QImage &frame)
{
    if (!_connection || !_isVideoEnabled)
        return;
    if (_isVideoMuted)
        _pushBlackFrame();
    else
        _connection->pushFrame(frame);
}

// Sending nothing would leave the others looking at the last picture.
void WebRtcVideoChannel::_pushBlackFrame()
{
    QImage black(_encoderSettings.size, QImage::Format_RGB32);
    black.fill(Qt::black);
    _connection->pushFrame(black);
}

void WebRtcVideoChannel::setVideoEnabled(bool isEnabled)
{
    _isVideoEnabled = isEnabled;
}

void WebRtcVideoChannel::muteLocalVideo(bool isMuted)
{
    _isVideoMuted = isMuted;
}

void WebRtcVideoChannel::setAudioEnabled(bool isEnabled)
{
    _isAudioEnabled = isEnabled;
    _updateAudio();
}

void WebRtcVideoChannel::muteLocalAudio(bool isMuted)
{
    _isAudioMuted = isMuted;
    _updateAudio();
}

// The microphone is open only while the player is in a channel, or on the way into one, with audio on.
void WebRtcVideoChannel::_updateAudio()
{
    if (!_engine)
        return;
    _engine->mixer.setMuted(_isAudioMuted);
    _engine->mixer.setEnabled(_isAudioEnabled);

    const bool isNeeded = _visit && _isAudioEnabled;
    if (std::exchange(_isDeviceOpen, isNeeded) == isNeeded)
        return;
    if (isNeeded) {
        // The mixer gets the device only once it is open, and below gives it up before it is
        // closed, since the audio thread may use it at any moment in between.
        _audioDevice->open();
        _engine->mixer.setDevice(_audioDevice.get());
    } else {
        _engine->mixer.setDevice(nullptr);
        _audioDevice->close();
    }
}

void WebRtcVideoChannel::playEffect(int effectId, const QString &file, bool isPublished)
{
    if (_engine)
        _engine->effects.play(effectId, file, isPublished);
}

void WebRtcVideoChannel::setMixedAudioObserver(MixedAudioObserver observer)
{
    // The observer lives in the mixer, so a new engine starts without one.
    if (_engine)
        _engine->mixer.setObserver(std::move(observer));
}
