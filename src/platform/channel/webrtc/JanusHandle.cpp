/*
 * Attaches to the VideoRoom plugin, then matches requests with answers and passes on the events of
 * its own attachment. The id from the attach reply goes into each later request, so requests have
 * to wait for attached().
 */
#include "platform/channel/webrtc/JanusHandle.h"

namespace {

// Every member asks for the room to be created, so all but the first get this, and it is no failure.
constexpr int roomExists = 427;

void detach(JanusSession &session, qint64 handleId)
{
    // An id of 0 means that the server has not attached anything yet.
    if (handleId)
        session.send({{"janus", "detach"}, {"handle_id", handleId}});
}

} // namespace

JanusHandle::JanusHandle(JanusSession &session)
    : _session(session)
{
    connect(&session, &JanusSession::eventReceived, this, &JanusHandle::_onEvent);
    // The handle may be destroyed before the reply comes. Its destructor had no id to detach then,
    // so the reply does it.
    const auto onAttached = [&session, self = QPointer(this)](const QJsonObject &reply) {
        const qint64 id = reply["data"]["id"].toInteger();
        if (!self) {
            detach(session, id);
        } else if (!id) {
            Q_EMIT self->failed(JanusSession::errorOf(reply));
        } else {
            self->_id = id;
            Q_EMIT self->attached();
        }
    };
    // The session is the receiver, and not this handle, so that the reply is still handled once
    // the handle is gone.
    session.send({{"janus", "attach"}, {"plugin", "janus.plugin.videoroom"}, {"opaque_id", session.tag()}}, &session,
                 onAttached);
}

JanusHandle::~JanusHandle()
{
    detach(_session, _id);
}

void JanusHandle::request(const QJsonObject &body, AnswerHandler onAnswer, const QJsonObject &description)
{
    QJsonObject message{{"janus", "message"}, {"handle_id", _id}, {"body", body}};
    if (!description.isEmpty())
        message["jsep"] = description;
    // Here the handle is the receiver, so an answer that comes after its end is dropped.
    _session.send(message, this, [this, onAnswer = std::move(onAnswer)](const QJsonObject &reply) {
        const QJsonObject answer = reply["plugindata"]["data"].toObject();
        const QString error = JanusSession::errorOf(reply);
        if (!error.isEmpty() && answer["error_code"] != roomExists)
            Q_EMIT failed(error);
        else if (onAnswer)
            onAnswer(answer, reply["jsep"]["sdp"].toString());
    });
}

void JanusHandle::_onEvent(qint64 handleId, const QJsonObject &event)
{
    // The session announces the events of all its handles to each of them.
    if (handleId != _id)
        return;
    const QString kind = event["janus"].toString();
    if (kind == u"event")
        Q_EMIT roomEvent(event["plugindata"]["data"].toObject());
    else if (kind == u"slowlink")
        Q_EMIT packetsLost();
    else if (kind == u"hangup" || kind == u"detached")
        Q_EMIT failed(event["reason"].toString(kind));
}
