/*
 * Encodes the user's frames and the mixer's sound and publishes them over one PeerConnection.
 * Construction builds the pipeline, declares both tracks and makes the offer, which travels with
 * the member's "publish" request; the answer comes back through the same handle. Frames and sound
 * are let in only after the connection stands. From then on, loss reports and a timer move the
 * video bitrate between the limits in the settings.
 */
#include "platform/channel/webrtc/Publication.h"

#include "platform/gst/Images.h"

#include <QRandomGenerator>

#include <gst/app/gstappsrc.h>
#include <gst/webrtc/webrtc.h>

using namespace std::chrono_literals;

namespace {

// The sources leak, so that a slow encoder drops frames and never stalls the caller. A negative cpu-used
// fixes the encoder's speed; a positive one would spend whatever time the machine seems to have.
constexpr char videoBranch[]
    = "appsrc name=pictures format=time is-live=true do-timestamp=true max-bytes=0 max-buffers=2 leaky-type=downstream"
      " ! videoconvertscale add-borders=false dither=none"
      " ! video/x-raw,format=I420,width=%1,height=%2,pixel-aspect-ratio=1/1"
      " ! vp8enc name=encoder target-bitrate=%3 end-usage=cbr deadline=1 cpu-used=-12 threads=1 lag-in-frames=0"
      " static-threshold=1 min-quantizer=8 max-quantizer=56 keyframe-max-dist=900 max-intra-bitrate=600"
      " buffer-size=1000 buffer-initial-size=500 buffer-optimal-size=600 error-resilient=default"
      " ! rtpvp8pay mtu=1200 picture-id-mode=15-bit"
      " ! capsfilter name=video caps=\"application/x-rtp,media=video,encoding-name=VP8,clock-rate=90000,payload=96,"
      "rtcp-fb-nack-pli=true,rtcp-fb-ccm-fir=true,ssrc=(uint)%4\" ! webrtc.sink_0 ";

// Opus adds its in-band error correction only when told to expect some loss, hence the 5 percent.
constexpr char audioBranch[]
    = "appsrc name=sound caps=\"%1\" format=time is-live=true do-timestamp=true max-buffers=10 leaky-type=downstream"
      " ! opusenc bitrate=40000 bitrate-type=constrained-vbr complexity=3 inband-fec=true packet-loss-percentage=5"
      " ! rtpopuspay"
      " ! capsfilter name=audio caps=\"application/x-rtp,media=audio,encoding-name=OPUS,clock-rate=48000,"
      "encoding-params=(string)2,payload=111,ssrc=(uint)%2\" ! webrtc.sink_1 ";

constexpr auto bitrateRecoveryInterval = 5s;

// Fills the markers of each branch separately, as both count from %1. The encoder takes bits per
// second, so 800 kbps becomes 800000. The SSRCs are random and never 0.
QString describe(const VideoChannel::EncoderSettings &settings)
{
    const auto newSsrc = [] { return QRandomGenerator::global()->bounded(1, INT32_MAX); };
    return QString::fromLatin1(videoBranch)
               .arg(settings.size.width())
               .arg(settings.size.height())
               .arg(settings.bitrateKbps * 1000)
               .arg(newSsrc())
        + QString::fromLatin1(audioBranch).arg(QLatin1String(audio::caps)).arg(newSsrc());
}

// The offer is made before any media flows (alone in a channel, none does), so each track is told its format.
void declareTrack(gst::Pipeline &pipeline, const char *name, bool resendsLostPackets)
{
    GstElement *filter = pipeline.element(name);
    if (!filter)
        return;
    // The filter's caps serve twice: they fix the payloader's output, and here they become the
    // codec preferences of the transceiver behind the linked webrtcbin pad.
    GstCaps *caps = nullptr;
    g_object_get(filter, "caps", &caps, nullptr);
    const gst::Ptr<GstCaps> format(caps);
    const gst::Ptr<GstPad> output(gst_element_get_static_pad(filter, "src"));
    const gst::Ptr<GstPad> input(gst_pad_get_peer(output.get()));
    g_object_set(gst::objectProperty<GObject>(input.get(), "transceiver").get(), "codec-preferences", format.get(),
                 "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDONLY, "do-nack", gboolean(resendsLostPackets),
                 nullptr);
}

} // namespace

Publication::Publication(JanusHandle &member, AudioMixer &mixer, const VideoChannel::EncoderSettings &settings,
                         bool isLoopback)
    : _mixer(mixer)
    , _settings(settings)
    , _bitrateKbps(settings.bitrateKbps)
    , _connection(describe(settings), isLoopback)
{
    declareTrack(_connection.pipeline(), "video", true);
    declareTrack(_connection.pipeline(), "audio", false);

    connect(&_connection, &PeerConnection::descriptionReady, &member, [this, &member](const QJsonObject &offer) {
        // The request belongs to the member's handle, so its answer may arrive after this object
        // is gone.
        const auto onAnswer = [self = QPointer(this)](const QJsonObject &, const QString &sdp) {
            if (self)
                self->_connection.acceptAnswer(sdp);
        };
        member.request({{"request", "publish"}}, onAnswer, offer);
    });
    connect(&_connection, &PeerConnection::connected, this, &Publication::_startSending);
    // Queued because offer() below can fail at once, while the constructor is still running and
    // nobody has connected to failed() yet.
    connect(&_connection, &PeerConnection::failed, this, &Publication::failed, Qt::QueuedConnection);

    // Down by a quarter whenever the server misses packets, and up by a tenth after each quiet spell.
    connect(&member, &JanusHandle::packetsLost, this, [this] { _setBitrate(_bitrateKbps * 3 / 4); });
    connect(&_bitrateRecovery, &QTimer::timeout, this, [this] { _setBitrate(_bitrateKbps * 11 / 10); });

    _connection.offer();
}

Publication::~Publication()
{
    // The sender holds a bare pointer to an element of the pipeline, so it is withdrawn before the
    // members, and the pipeline with them, are destroyed.
    _mixer.setSender({});
}

void Publication::_startSending()
{
    _pictures = _connection.pipeline().element("pictures");
    GstElement *sound = _connection.pipeline().element("sound");
    _mixer.setSender([sound](const audio::Block &block) { audio::push(sound, block); });
}

void Publication::pushFrame(const QImage &frame)
{
    // Frames that come before the connection are dropped, not queued. The appsrc does not take
    // over the sample, so the temporary releases it.
    if (_pictures && !frame.isNull())
        gst_app_src_push_sample(GST_APP_SRC(_pictures), gst::toSample(frame, _settings.frameRate).get());
}

void Publication::_setBitrate(int kbps)
{
    // The upper limit is applied last and wins if the two conflict. With a ceiling of 800 and a
    // low enough minimum, one loss gives 600, and quiet spells then give 660, 726, 798 and 800.
    _bitrateKbps = std::min(std::max(kbps, _settings.minBitrateKbps), _settings.bitrateKbps);
    g_object_set(_connection.pipeline().element("encoder"), "target-bitrate", _bitrateKbps * 1000, nullptr);
    // Starting a running timer again resets it, so each loss report puts off the next raise by the
    // full interval. At the ceiling there is nothing left to recover.
    if (_bitrateKbps < _settings.bitrateKbps)
        _bitrateRecovery.start(bitrateRecoveryInterval);
    else
        _bitrateRecovery.stop();
}
