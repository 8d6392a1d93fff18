#include "server/video/VideoGate.h"

#include "platform/base/Patience.h"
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
    connect(&_socket, &QWebSocket::disconnected, this, &VideoGate::_lost);
    // Also when the video server's socket is not open yet.
    connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
        if (_socket.state() != QAbstractSocket::ConnectedState)
            _lost();
    });
    _patience.setSingleShot(true);
    _patience.setInterval(Patience::silent);
    connect(&_patience, &QTimer::timeout, this, [this] {
        qInfo() << "[VideoGate] the video server's admin socket went silent";
        _socket.abort();
        _lost();
    });
    _connect();
}

void VideoGate::admit(const QString &sessionId, const QString &pass)
{
    if (pass.isEmpty() || _passes.value(sessionId) == pass)
        return;
    _passes.insert(sessionId, pass);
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
    _patience.start();
}

// A video server that has just started knows no pass, and one whose line dropped may have missed any request: the
// passes it holds are made those of the live sign-ins, and the ended ones' links are looked for again.
void VideoGate::_onConnected()
{
    _patience.stop();
    _send({{"janus", "list_tokens"}}, [this](const QJsonObject &reply) {
        QSet<QString> held;
        for (const QJsonValue token : reply["data"]["tokens"].toArray())
            held.insert(token["token"].toString());
        const QList<QString> live = _passes.values();
        for (const QString &token : std::as_const(held)) {
            if (!live.contains(token))
                _send({{"janus", "remove_token"}, {"token", token}});
        }
        for (const QString &pass : live) {
            if (!held.contains(pass))
                _send({{"janus", "add_token"}, {"token", pass}});
        }
        _hunt();
    });
}

// What was on its way may or may not have arrived: it is all told again on connecting.
void VideoGate::_lost()
{
    _patience.stop();
    _outbox.clear();
    _awaited.clear();
    _onAwaited = {};
    _hunted.unite(std::exchange(_hunting, {}));
    _huntSteps = 0;
    _reconnect.start();
}

void VideoGate::_send(QJsonObject request, Handler onReply)
{
    if (_url.isEmpty() || _socket.state() != QAbstractSocket::ConnectedState)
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
    _patience.start();
}

void VideoGate::_receive(const QString &text)
{
    const QJsonObject reply = QJsonDocument::fromJson(text.toUtf8()).object();
    if (reply["transaction"].toString() != _awaited)
        return;
    if (reply["janus"] == "error")
        qInfo().noquote() << "[VideoGate] the video server refused:" << reply["error"]["reason"].toString();
    _patience.stop();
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
    const QSet<QString> tags = std::exchange(_hunted, {});
    _hunting.unite(tags);
    _sendInHunt({{"janus", "list_sessions"}}, [this, tags](const QJsonObject &reply) {
        for (const QJsonValue id : reply["sessions"].toArray())
            _huntIn(id.toInteger(), tags);
    });
}

void VideoGate::_huntIn(qint64 sessionId, const QSet<QString> &tags)
{
    _sendInHunt({{"janus", "list_handles"}, {"session_id", sessionId}},
                [this, sessionId, tags](const QJsonObject &reply) {
                    const auto isClosed = std::make_shared<bool>(false);
                    for (const QJsonValue handleId : reply["handles"].toArray()) {
                        const QJsonObject request{
                            {"janus", "handle_info"}, {"session_id", sessionId}, {"handle_id", handleId.toInteger()}};
                        _sendInHunt(request, [this, sessionId, tags, isClosed](const QJsonObject &info) {
                            if (*isClosed || !tags.contains(info["info"]["opaque_id"].toString()))
                                return;
                            *isClosed = true;
                            qInfo() << "[VideoGate] closing a link of a sign-in that has ended";
                            _sendInHunt({{"janus", "destroy_session"}, {"session_id", sessionId}}, {});
                        });
                    }
                });
}

void VideoGate::_sendInHunt(QJsonObject request, Handler onReply)
{
    ++_huntSteps;
    _send(std::move(request), [this, onReply = std::move(onReply)](const QJsonObject &reply) {
        if (onReply)
            onReply(reply);
        if (--_huntSteps == 0)
            _hunting.clear();
    });
}
