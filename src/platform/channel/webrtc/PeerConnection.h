#pragma once

#include "platform/gst/Pipeline.h"

#include <QJsonObject>
#include <QTimer>

/// One WebRTC connection to the video server: a webrtcbin named "webrtc" inside a pipeline, and its negotiation.
class PeerConnection : public QObject
{
    Q_OBJECT

public:
    /// `branches` describes the rest of the pipeline. A connection to a server on this machine stays on loopback.
    PeerConnection(const QString &branches, bool isLoopback);
    ~PeerConnection() override;

    gst::Pipeline &pipeline() { return _pipeline; }
    GstElement *webrtc() const { return _webrtc; }

    /// Either offer() and then acceptAnswer(), or answer() alone.
    void offer();
    void acceptAnswer(const QString &sdp);
    void answer(const QString &offerSdp);

Q_SIGNALS:
    /// The offer or the answer as a JSEP object, complete with all its candidates.
    void descriptionReady(const QJsonObject &description);
    void connected();
    void failed(const QString &reason);

private:
    using Step = std::function<void(const GstStructure *result)>;

    void _configureIce(bool isLoopback);
    template<void (PeerConnection::*Handler)()>
    void _watch(const char *signal);
    bool _start();
    GstPromise *_then(Step next);
    void _setRemoteDescription(bool isOffer, const QString &sdp, Step next);
    void _createLocalDescription(const char *action, const char *field);
    void _onGatheringState();
    void _onConnectionState();

    gst::Pipeline _pipeline;
    GstElement *_webrtc;
    QTimer _deadline;
    bool _isDescriptionSent = false;
};
