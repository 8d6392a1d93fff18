#include "platform/channel/webrtc/Subscription.h"

#include "platform/channel/webrtc/LossRecovery.h"
#include "platform/gst/Images.h"

#include <gst/webrtc/webrtc.h>

namespace {

// Frames are shown as they arrive. After a loss that resending did not mend, the depayloader asks for
// a key frame and holds the picture until it comes, which looks better than a smeared one.
constexpr char branches[]
    = "rtpvp8depay name=video request-keyframe=true wait-for-keyframe=true ! vp8dec threads=1"
      " ! videoconvert dither=none ! %1 ! appsink name=pictures sync=false async=false enable-last-sample=false "
      "rtpopusdepay name=audio ! opusdec plc=true use-inband-fec=true ! audioconvert dithering=none ! %2"
      " ! appsink name=sound sync=false async=false enable-last-sample=false";

// A new pad has no caps yet; only its transceiver knows what it will carry.
void linkTrack(GstElement *, GstPad *pad, gst::Pipeline *pipeline)
{
    GstWebRTCKind kind = GST_WEBRTC_KIND_UNKNOWN;
    g_object_get(gst::objectProperty<GObject>(pad, "transceiver").get(), "kind", &kind, nullptr);
    GstElement *branch = pipeline->element(kind == GST_WEBRTC_KIND_VIDEO ? "video" : "audio");
    const gst::Ptr<GstPad> input(gst_element_get_static_pad(branch, "sink"));
    gst_pad_link(pad, input.get());
}

} // namespace

Subscription::Subscription(JanusSession &session, const QJsonObject &request, AudioMixer &mixer, bool isLoopback)
    : _handle(session)
    , _connection(QString::fromLatin1(branches).arg(QLatin1String(gst::ImageCaps), QLatin1String(audio::caps)),
                  isLoopback)
{
    gst::Pipeline &pipeline = _connection.pipeline();
    pipeline.onSample("pictures", [this](GstSample *sample) { _frames.post(gst::toImage(sample)); });
    audio::onSamples(pipeline, "sound", [voice = mixer.addVoice()](audio::Samples samples) { voice->write(samples); });

    connect(&_handle, &JanusHandle::attached, this, [this, request] {
        _handle.request(request, [this](const QJsonObject &, const QString &offer) { _answer(offer); });
    });
    connect(&_connection, &PeerConnection::descriptionReady, this, [this](const QJsonObject &answer) {
        _handle.request({{"request", "start"}}, {}, answer);
    });
    connect(&_frames, &gst::ImageMailbox::delivered, this, &Subscription::frameReceived);
    connect(&_handle, &JanusHandle::failed, this, &Subscription::failed);
    connect(&_connection, &PeerConnection::failed, this, &Subscription::failed);
}

void Subscription::_answer(const QString &offerSdp)
{
    GstElement *webrtc = _connection.webrtc();
    if (!webrtc)
        return; // The connection reports that by itself.
    g_signal_connect(webrtc, "pad-added", G_CALLBACK(linkTrack), &_connection.pipeline());
    _connection.answer(LossRecovery::prepare(webrtc, offerSdp));
}
