#include "server/video/VideoGate.h"

#include "platform/base/VideoPass.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocketHandshakeOptions>

using namespace std::chrono_literals;

namespace {

// The video server is a child of this process: it is back within a second when it restarts.
constexpr auto reconnectDelay = 250ms;

} // namespace

// The socket tells of its close as it goes, when nothing else is left.
VideoGate::~VideoGate()
{
    _socket.disconnect(this);
}

void VideoGate::serve(const QUrl &adminUrl, const QString &adminSecret)
{
    _url = adminUrl;
    _secret = adminSecret;
    _reconnect.setSingleShot(true);
    _reconnect.setInterval(reconnectDelay);
    connect(&_reconnect, &QTimer::timeout, this, &VideoGate::_connect);
    connect(&_socket, &QWebSocket::connected, this, &VideoGate::_onConnected);
    connect(&_socket, &QWebSocket::textMessageReceived, this, &VideoGate::_receive);
    connect(&_socket, &QWebSocket::disconnected, this, [this] {
        // A pass taken back must stay so; the rest is asked again on connecting.
        QList<std::pair<QJsonObject, Handler>> kept;
        for (auto &request : _outbox) {
            if (request.first["janus"] == "remove_token")
                kept.append({request.first, {}});
        }
        _outbox = kept;
        _awaited.clear();
        _reconnect.start();
    });
    // Also when the video server's socket is not open yet.
    connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
        if (_socket.state() != QAbstractSocket::ConnectedState)
            _reconnect.start();
    });
    _connect();
}

void VideoGate::admit(const QString &sessionId, const QString &pass)
{
    if (pass.isEmpty() || _passes.value(sessionId) == pass)
        return;
    _passes.insert(sessionId, pass);
    // Otherwise it goes with the others once connected.
    if (_socket.state() == QAbstractSocket::ConnectedState)
        _send({{"janus", "add_token"}, {"token", pass}});
}

void VideoGate::shut(const QStringList &sessionIds)
{
    for (const QString &sessionId : sessionIds) {
        const QString pass = _passes.take(sessionId);
        if (pass.isEmpty())
            continue;
        // First, so that no new link is made while the old ones are looked for.
        _send({{"janus", "remove_token"}, {"token", pass}});
        _hunted.insert(VideoPass::tagOf(pass));
    }
    _hunt();
}

void VideoGate::_connect()
{
    if (_url.isEmpty())
        return;
    QWebSocketHandshakeOptions options;
    options.setSubprotocols({QStringLiteral("janus-admin-protocol")});
    _socket.open(_url, options);
}

// A video server that has just started knows no pass.
void VideoGate::_onConnected()
{
    for (const QString &pass : std::as_const(_passes))
        _send({{"janus", "add_token"}, {"token", pass}});
    _hunt();
    _sendNext();
}

void VideoGate::_send(QJsonObject request, Handler onReply)
{
    if (_url.isEmpty())
        return;
    _outbox.append({std::move(request), std::move(onReply)});
    _sendNext();
}

void VideoGate::_sendNext()
{
    if (!_awaited.isEmpty() || _outbox.isEmpty() || _socket.state() != QAbstractSocket::ConnectedState)
        return;
    auto [request, onReply] = _outbox.takeFirst();
    _awaited = QString::number(++_lastTransaction);
    _onAwaited = std::move(onReply);
    request["transaction"] = _awaited;
    request["admin_secret"] = _secret;
    _socket.sendTextMessage(QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));
}

void VideoGate::_receive(const QString &text)
{
    const QJsonObject reply = QJsonDocument::fromJson(text.toUtf8()).object();
    if (reply["transaction"].toString() != _awaited)
        return;
    if (reply["janus"] == "error")
        qInfo().noquote() << "[VideoGate] the video server refused:" << reply["error"]["reason"].toString();
    _awaited.clear();
    if (const Handler handler = std::exchange(_onAwaited, {}))
        handler(reply);
    _sendNext();
}

// The video server does not know which sign-in holds a link; the app labels each of its links with its pass's tag.
void VideoGate::_hunt()
{
    if (_hunted.isEmpty() || _socket.state() != QAbstractSocket::ConnectedState)
        return;
    _send({{"janus", "list_sessions"}}, [this, tags = std::exchange(_hunted, {})](const QJsonObject &reply) {
        for (const QJsonValue id : reply["sessions"].toArray())
            _huntIn(id.toInteger(), tags);
    });
}

void VideoGate::_huntIn(qint64 sessionId, const QSet<QString> &tags)
{
    _send({{"janus", "list_handles"}, {"session_id", sessionId}}, [this, sessionId, tags](const QJsonObject &reply) {
        const auto isClosed = std::make_shared<bool>(false);
        for (const QJsonValue handleId : reply["handles"].toArray()) {
            const QJsonObject request{
                {"janus", "handle_info"}, {"session_id", sessionId}, {"handle_id", handleId.toInteger()}};
            _send(request, [this, sessionId, tags, isClosed](const QJsonObject &info) {
                if (*isClosed || !tags.contains(info["info"]["opaque_id"].toString()))
                    return;
                *isClosed = true;
                qInfo() << "[VideoGate] closing a link of a sign-in that has ended";
                _send({{"janus", "destroy_session"}, {"session_id", sessionId}});
            });
        }
    });
}
