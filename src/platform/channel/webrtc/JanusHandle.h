#pragma once

#include "platform/channel/webrtc/JanusSession.h"

/// One attachment to the server's VideoRoom plugin. Each carries one peer connection.
class JanusHandle : public QObject
{
    Q_OBJECT

public:
    /// The plugin's answer, and the session description that came with it, if any.
    using AnswerHandler = std::function<void(const QJsonObject &answer, const QString &sdp)>;

    /// The session must be open, and must outlive the handle.
    explicit JanusHandle(JanusSession &session);
    ~JanusHandle() override;

    /// A refusal ends in failed() in place of `onAnswer`.
    void request(const QJsonObject &body, AnswerHandler onAnswer = {}, const QJsonObject &description = {});

Q_SIGNALS:
    void attached();
    void roomEvent(const QJsonObject &event);
    void packetsLost();
    void failed(const QString &reason);

private:
    void _onEvent(qint64 handleId, const QJsonObject &event);

    JanusSession &_session;
    qint64 _id = 0;
};
