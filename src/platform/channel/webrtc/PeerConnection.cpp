/*
 * Negotiates one webrtcbin and turns its progress into the signals descriptionReady(), connected()
 * and failed(). GStreamer may report from threads of its own, so property changes and promise
 * replies are posted to this object's thread before they touch its state. Descriptions are set and
 * created in a chain of promises, each step starting the next. The local description goes out only
 * when candidate gathering is complete, and a deadline runs from construction until the first
 * connection.
 */
#include "platform/channel/webrtc/PeerConnection.h"

#include <gst/sdp/sdp.h>
#include <gst/webrtc/webrtc.h>

using namespace std::chrono_literals;

namespace {

constexpr char webRtcBin[] = "webrtcbin name=webrtc bundle-policy=max-bundle ";
constexpr auto connectTimeout = 10s;

using Description = std::unique_ptr<GstWebRTCSessionDescription, decltype(&gst_webrtc_session_description_free)>;

// Takes over the caller's reference. Null is allowed: a unique_ptr does not call its deleter for
// it.
Description own(GstWebRTCSessionDescription *description)
{
    return {description, gst_webrtc_session_description_free};
}

template<typename Enum>
Enum enumProperty(GstElement *element, const char *name)
{
    Enum value{};
    g_object_get(element, name, &value, nullptr);
    return value;
}

} // namespace

PeerConnection::PeerConnection(const QString &branches, bool isLoopback)
    : _pipeline(QLatin1String(webRtcBin) + branches)
    , _webrtc(_pipeline.element("webrtc"))
{
    connect(&_pipeline, &gst::Pipeline::failed, this, &PeerConnection::failed);
    connect(&_deadline, &QTimer::timeout, this, [this] { Q_EMIT failed(QStringLiteral("no media connection")); });
    // Counts from construction, so the wait for a remote offer is included. The timer repeats:
    // without a connection, failed() comes again every 10 s.
    _deadline.start(connectTimeout);
    if (!_webrtc)
        return;
    _configureIce(isLoopback);
    _watch<&PeerConnection::_onGatheringState>("notify::ice-gathering-state");
    _watch<&PeerConnection::_onConnectionState>("notify::connection-state");
}

PeerConnection::~PeerConnection()
{
    _pipeline.stop();
    // The handlers hold a bare pointer to this object and must not outlive it.
    if (_webrtc)
        g_signal_handlers_disconnect_by_data(_webrtc, this);
}

void PeerConnection::_configureIce(bool isLoopback)
{
    const auto ice = gst::objectProperty<GObject>(_webrtc, "ice-agent");
    g_object_set(ice.get(), "ice-tcp", FALSE, nullptr);
    // UPnP would send multicast around the local network, and hold up gathering.
    g_object_set(gst::objectProperty<GObject>(ice.get(), "agent").get(), "upnp", FALSE, nullptr);
    // Once given an address, the ICE agent gathers on that one instead of discovering the
    // machine's interfaces.
    if (isLoopback) {
        gboolean isAdded = FALSE;
        g_signal_emit_by_name(ice.get(), "add-local-ip-address", "127.0.0.1", &isAdded);
    }
}

// Runs Handler on our thread whenever a property of the webrtcbin changes on its own.
template<void (PeerConnection::*Handler)()>
void PeerConnection::_watch(const char *signal)
{
    // The plus turns the lambda into the plain function pointer that G_CALLBACK needs; Handler is
    // a template argument because such a lambda cannot capture. The queued call carries no value,
    // so the handler reads the property afresh and may find a later state than the one that
    // triggered it.
    const auto post = +[](GstElement *, GParamSpec *, PeerConnection *self) {
        QMetaObject::invokeMethod(self, Handler, Qt::QueuedConnection);
    };
    g_signal_connect(_webrtc, signal, G_CALLBACK(post), this);
}

bool PeerConnection::_start()
{
    if (_pipeline.play())
        return true;
    Q_EMIT failed(QStringLiteral("the media pipeline does not start"));
    return false;
}

void PeerConnection::offer()
{
    if (_start())
        _createLocalDescription("create-offer", "offer");
}

void PeerConnection::acceptAnswer(const QString &sdp)
{
    _setRemoteDescription(false, sdp, {});
}

void PeerConnection::answer(const QString &offerSdp)
{
    if (_start()) {
        // The answer is created from the remote offer, so it has to wait until that one is set.
        _setRemoteDescription(true, offerSdp,
                              [this](const GstStructure *) { _createLocalDescription("create-answer", "answer"); });
    }
}

// A promise for one webrtcbin action, which goes on with `next` on our thread if the action succeeds.
GstPromise *PeerConnection::_then(Step next)
{
    using Handler = std::function<void(GstPromise *)>;
    auto *handler = new Handler([this, next = std::move(next)](GstPromise *promise) {
        // The reply structure belongs to the promise. This extra reference keeps it alive until
        // the queued step has run, and is shared because the lambda gets copied.
        const std::shared_ptr<GstPromise> settled(gst_promise_ref(promise), gst::Unref());
        const auto goOn = [this, next, settled] {
            const GstStructure *result = gst_promise_get_reply(settled.get());
            GError *error = nullptr;
            // A refused action still gets a reply, with an "error" field. A promise can also end
            // without any reply, so `next` has to cope with null.
            if (result && gst_structure_get(result, "error", G_TYPE_ERROR, &error, nullptr))
                Q_EMIT failed(QString::fromUtf8(gst::Ptr<GError>(error)->message));
            else if (next)
                next(result);
        };
        QMetaObject::invokeMethod(this, goOn, Qt::QueuedConnection);
    });
    // The promise owns the handler and deletes it through the last callback. The caller owns the
    // returned reference.
    return gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer data) { (*static_cast<Handler *>(data))(promise); }, handler,
        [](gpointer data) { delete static_cast<Handler *>(data); });
}

void PeerConnection::_setRemoteDescription(bool isOffer, const QString &sdp, Step next)
{
    GstSDPMessage *message = nullptr;
    if (sdp.isEmpty() || gst_sdp_message_new_from_text(qUtf8Printable(sdp), &message) != GST_SDP_OK) {
        Q_EMIT failed(QStringLiteral("unreadable session description"));
        return;
    }
    const GstWebRTCSDPType type = isOffer ? GST_WEBRTC_SDP_TYPE_OFFER : GST_WEBRTC_SDP_TYPE_ANSWER;
    // The description takes over the parsed message and frees it along with itself.
    const Description description = own(gst_webrtc_session_description_new(type, message));
    const gst::Ptr<GstPromise> promise(_then(std::move(next)));
    g_signal_emit_by_name(_webrtc, "set-remote-description", description.get(), promise.get());
}

// `field` names the entry of the reply that holds the result, such as "offer" for "create-offer".
// The pointer is kept until the reply comes, so pass a string literal.
void PeerConnection::_createLocalDescription(const char *action, const char *field)
{
    const gst::Ptr<GstPromise> promise(_then([this, field](const GstStructure *result) {
        GstWebRTCSessionDescription *created = nullptr;
        // Setting the local description starts the gathering, which _onGatheringState() waits for.
        if (result && gst_structure_get(result, field, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &created, nullptr))
            g_signal_emit_by_name(_webrtc, "set-local-description", own(created).get(), nullptr);
    }));
    g_signal_emit_by_name(_webrtc, action, nullptr, promise.get());
}

// Candidates are not trickled: there is no STUN server to wait for, and trickling now and then leaves a peer out.
void PeerConnection::_onGatheringState()
{
    const auto state = enumProperty<GstWebRTCICEGatheringState>(_webrtc, "ice-gathering-state");
    if (state != GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE || _isDescriptionSent)
        return;
    // Read back from the webrtcbin rather than kept from its creation, when no candidates had been
    // gathered yet.
    GstWebRTCSessionDescription *local = nullptr;
    g_object_get(_webrtc, "local-description", &local, nullptr);
    const Description description = own(local);
    if (!description)
        return;
    _isDescriptionSent = true;
    const gst::Ptr<gchar> sdp(gst_sdp_message_as_text(description->sdp));
    Q_EMIT descriptionReady(
        {{"type", gst_webrtc_sdp_type_to_string(description->type)}, {"sdp", sdp.get()}, {"trickle", false}});
}

void PeerConnection::_onConnectionState()
{
    const auto state = enumProperty<GstWebRTCPeerConnectionState>(_webrtc, "connection-state");
    if (state == GST_WEBRTC_PEER_CONNECTION_STATE_FAILED) {
        Q_EMIT failed(QStringLiteral("the media connection failed"));
    } else if (state == GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED && _deadline.isActive()) {
        // The running deadline doubles as the mark of a first connection: after a later reconnect
        // it is inactive, and connected() is not repeated.
        _deadline.stop();
        Q_EMIT connected();
    }
}
