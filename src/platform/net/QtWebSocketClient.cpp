#include "platform/net/QtWebSocketClient.h"

#include "platform/engine/Component.h"
#include "platform/net/NetLog.h"

#include <QNetworkRequest>
#include <QWebSocket>

namespace {

/// How long a closing socket waits for the other side to agree.
constexpr double closeSeconds = 2;
/// How Qt words a handshake that got an HTTP reply other than the switch to a socket: it tells it no other way.
constexpr QLatin1StringView handshakeRefused("http status code: ");

/// The status of that reply, or 0 for any other failure.
int answeredStatus(const QString &reason)
{
    const qsizetype at = reason.indexOf(handshakeRefused);
    if (at < 0)
        return 0;
    const int status = reason.mid(at + handshakeRefused.size()).section(' ', 0, 0).toInt();
    return status > 0 ? status : 1;
}

/// Boils QWebSocket's overlapping signals down to the few reports of WebSocket.
class QtWebSocket : public WebSocket
{
public:
    QtWebSocket(const QNetworkRequest &request, double timeoutSeconds, QObject *parent)
        : WebSocket(parent)
    {
        // Queued, so that a listener never runs inside one of its own calls to this socket.
        connect(&_socket, &QWebSocket::connected, this, &QtWebSocket::_onConnected, Qt::QueuedConnection);
        connect(&_socket, &QWebSocket::textMessageReceived, this, &QtWebSocket::_onMessage, Qt::QueuedConnection);
        connect(&_socket, &QWebSocket::pong, this, &QtWebSocket::_onPong, Qt::QueuedConnection);
        connect(&_socket, &QWebSocket::disconnected, this, &QtWebSocket::_onEnded, Qt::QueuedConnection);
        connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &QtWebSocket::_onEnded,
                Qt::QueuedConnection);
        _timer.after(timeoutSeconds, [this] {
            if (_state == State::Connecting)
                _end("connect timed out");
        });
        _socket.open(request);
    }

    ~QtWebSocket() override { _socket.disconnect(this); }

    void send(const QString &text) override
    {
        if (_state != State::Open)
            return;
        _socket.sendTextMessage(text);
        _socket.flush(); // The last frame of a quitting app has no event loop left to send it.
    }

    void ping() override
    {
        if (_state == State::Open)
            _socket.ping();
    }

    void close() override
    {
        if (std::exchange(_state, State::Ended) != State::Open) {
            _socket.abort();
            deleteLater();
            return;
        }
        connect(&_socket, &QWebSocket::disconnected, this, &QObject::deleteLater);
        _timer.after(closeSeconds, [this] { deleteLater(); });
        _socket.close();
    }

private:
    enum class State { Connecting, Open, Ended };

    void _onConnected()
    {
        if (_state != State::Connecting)
            return;
        _state = State::Open;
        NetLog::write("socket opened");
        Q_EMIT opened();
    }

    void _onMessage(const QString &text)
    {
        if (_state == State::Open)
            Q_EMIT messageReceived(text);
    }

    void _onPong()
    {
        if (_state == State::Open)
            Q_EMIT ponged();
    }

    void _onEnded() { _end(_socket.errorString()); }

    void _end(const QString &reason)
    {
        const State earlier = std::exchange(_state, State::Ended);
        if (earlier == State::Ended)
            return;
        NetLog::write("socket ended: " + reason);
        const int code = _socket.closeCode();
        _socket.abort();
        if (earlier == State::Open)
            Q_EMIT closed(code);
        else
            Q_EMIT failed(reason, answeredStatus(reason));
    }

    QWebSocket _socket;
    Component _timer;
    State _state = State::Connecting;
};

} // namespace

WebSocket *QtWebSocketClient::open(const QString &url, const HttpHeaders &headers, double timeoutSeconds)
{
    NetLog::write("socket " + url);
    QNetworkRequest request{QUrl(url)};
    for (const auto &[name, value] : headers.asKeyValueRange())
        request.setRawHeader(name, value);
    return new QtWebSocket(request, timeoutSeconds, &_sockets);
}
