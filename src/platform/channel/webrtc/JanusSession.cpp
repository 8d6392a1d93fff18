#include "platform/channel/webrtc/JanusSession.h"

#include "platform/base/Patience.h"
#include "platform/base/VideoPass.h"

#include <QJsonDocument>
#include <QWebSocketHandshakeOptions>

using namespace std::chrono_literals;

namespace {

// The server answers every keep-alive at once, so a server that hangs is given up after as much silence as any
// other connection of the app. Counting intervals and not seconds keeps a stall of our own from being blamed on it.
constexpr auto keepAliveInterval = Patience::quiet;
constexpr int mostSilentIntervals = int(Patience::silent / keepAliveInterval);

} // namespace

JanusSession::JanusSession(const QUrl &server, QString secret)
    : _secret(std::move(secret))
    , _tag(VideoPass::tagOf(_secret))
{
    const auto reportLoss = [this] { Q_EMIT lost(_socket.errorString()); };
    connect(&_socket, &QWebSocket::connected, this, &JanusSession::_create);
    connect(&_socket, &QWebSocket::textMessageReceived, this, &JanusSession::_receive);
    connect(&_socket, &QWebSocket::disconnected, this, reportLoss, Qt::QueuedConnection);
    connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, reportLoss,
            Qt::QueuedConnection);
    connect(&_keepAliveTimer, &QTimer::timeout, this, &JanusSession::_keepAlive);
    _keepAliveTimer.start(keepAliveInterval);

    QWebSocketHandshakeOptions options;
    options.setSubprotocols({QStringLiteral("janus-protocol")});
    _socket.open(server, options);
}

// The server ends a session together with its socket.
JanusSession::~JanusSession()
{
    _socket.disconnect(this);
}

void JanusSession::send(QJsonObject request, QObject *receiver, ReplyHandler onReply)
{
    const QString transaction = QString::number(++_lastTransaction);
    request["transaction"] = transaction;
    // The backend's video server takes the pass of the sign-in as a token; one run elsewhere takes its key as a secret.
    request["token"] = _secret;
    request["apisecret"] = _secret;
    if (_id)
        request["session_id"] = _id;
    if (onReply)
        _pending.insert(transaction, {receiver, std::move(onReply)});
    _socket.sendTextMessage(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));
    _socket.flush();
}

QString JanusSession::errorOf(const QJsonObject &reply)
{
    if (reply["janus"] == "error")
        return reply["error"]["reason"].toString(QStringLiteral("refused"));
    return reply["plugindata"]["data"]["error"].toString();
}

void JanusSession::_create()
{
    send({{"janus", "create"}}, this, [this](const QJsonObject &reply) {
        _id = reply["data"]["id"].toInteger();
        if (_id)
            Q_EMIT opened();
        else
            Q_EMIT lost(errorOf(reply));
    });
}

void JanusSession::_receive(const QString &text)
{
    _silentIntervals = 0;
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString kind = message["janus"].toString();
    if (kind == u"ack")
        return;

    if (kind == u"timeout") {
        Q_EMIT lost(QStringLiteral("the session timed out"));
    } else if (!message.contains(u"transaction")) {
        Q_EMIT eventReceived(message["sender"].toInteger(), message);
    } else if (const Pending pending = _pending.take(message["transaction"].toString()); pending.receiver) {
        pending.onReply(message);
    }
}

void JanusSession::_keepAlive()
{
    if (++_silentIntervals >= mostSilentIntervals)
        Q_EMIT lost(QStringLiteral("the server does not answer"));
    else if (_id)
        send({{"janus", "keepalive"}});
}
