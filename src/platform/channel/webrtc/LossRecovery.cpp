#include "platform/channel/webrtc/LossRecovery.h"

#include <QRegularExpression>
#include <QtEndian>

namespace {

// Feedback is rationed by the session's bandwidth. The session's own estimate would allow two requests a second.
constexpr double bandwidth = 1'000'000;
// How long a missing packet holds up those behind it. Video waits for two tries, which Janus spaces 200 ms apart.
// Sound is not sent again; Opus papers over the gap.
constexpr guint videoWaitMs = 450;
constexpr guint soundWaitMs = 80;

// A receiver report of RFC 3550 with one block.
struct ReceiverReport
{
    guint8 header[4] = {0x81, 201, 0, 7};
    quint32_be reporter{};
    quint32_be source{};
    quint32_be lossAndJitter[3]{};
    quint32_be lastSenderReport{1};
    quint32_be delaySinceThen{};
};

// Janus 1.1 takes a whole feedback packet to be about the source that it names first, which may be the sound.
// And it keeps no packets for resending until a report on the video has implied a round trip above 0 ms, which
// the true ones do late or, close to the server, never. So every packet starts with a report that settles both.
gboolean onSendingFeedback(GObject *, GstBuffer *packet, gboolean, gpointer videoSsrc)
{
    ReceiverReport report{.source = quint32_be(GPOINTER_TO_UINT(videoSsrc))};
    gst_buffer_extract(packet, offsetof(ReceiverReport, reporter), &report.reporter, sizeof report.reporter);
    const gst::Ptr<GstBuffer> prefix(gst_buffer_new_memdup(&report, sizeof report));
    gst_buffer_prepend_memory(packet, gst_buffer_get_all_memory(prefix.get()));
    return FALSE;
}

void onElementAdded(GstBin *, GstElement *element, gpointer videoSsrc)
{
    if (!g_str_equal(G_OBJECT_TYPE_NAME(element), "GstRtpSession"))
        return;
    // Probation would discard the first packets that are resent, as those of an unknown source.
    g_object_set(element, "bandwidth", bandwidth, "probation", 0, nullptr);
    g_signal_connect(gst::objectProperty<GObject>(element, "internal-session").get(), "on-sending-rtcp",
                     G_CALLBACK(onSendingFeedback), videoSsrc);
}

void onNewJitterBuffer(GstElement *, GstElement *buffer, guint, guint ssrc, gpointer videoSsrc)
{
    const gboolean isVideo = ssrc == GPOINTER_TO_UINT(videoSsrc);
    g_object_set(buffer, "do-retransmission", isVideo, "latency", isVideo ? videoWaitMs : soundWaitMs, nullptr);
    // A decoder that falls behind skips to a key frame, so that the picture never lags further and further.
    g_object_set(buffer, "drop-on-latency", isVideo, nullptr);
    // Ask only for real gaps, not for a frame that is a little late, and start without waiting for one.
    g_object_set(buffer, "rtx-next-seqnum", FALSE, "faststart-min-packets", 2, nullptr);
}

void onNewTransceiver(GstElement *, GObject *transceiver, gpointer)
{
    g_object_set(transceiver, "do-nack", TRUE, nullptr);
}

} // namespace

QString LossRecovery::prepare(GstElement *webrtc, const QString &offerSdp)
{
    static const QRegularExpression firstVideoSource(R"((?s)m=video.*?a=ssrc:(\d+))");
    const gpointer videoSsrc = GUINT_TO_POINTER(firstVideoSource.match(offerSdp).captured(1).toUInt());

    const gst::Ptr<GstElement> rtp(gst_bin_get_by_name(GST_BIN(webrtc), "rtpbin"));
    g_signal_connect(rtp.get(), "element-added", G_CALLBACK(onElementAdded), videoSsrc);
    g_signal_connect(rtp.get(), "new-jitterbuffer", G_CALLBACK(onNewJitterBuffer), videoSsrc);
    g_signal_connect(webrtc, "on-new-transceiver", G_CALLBACK(onNewTransceiver), nullptr);

    // Offered both ways of asking for a key frame, GStreamer takes FIR, but Janus passes on only PLI.
    static const QRegularExpression fullIntraRequest(R"(a=rtcp-fb:\d+ ccm fir\r\n)");
    return QString(offerSdp).remove(fullIntraRequest);
}
