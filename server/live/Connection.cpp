#include "server/live/Connection.h"

#include "server/common/Input.h"

#include <algorithm>

namespace {

constexpr quint64 MaxMessageBytes = 64 * 1024;
// Sixteen of the largest frames: an app that reads lags no further behind.
constexpr qint64 MaxUnsentBytes = 1024 * 1024;
constexpr double UsualPingSeconds = 8;
// Two pings missed, and the third is late.
constexpr double PingsUntilGone = 3;

} // namespace

Connection::Connection(std::unique_ptr<QWebSocket> socket, const Session &session, QObject *parent)
    : QObject(parent)
    , session(session)
    , _socket(std::move(socket))
{
    _socket->setParent(nullptr);
    _socket->setMaxAllowedIncomingFrameSize(MaxMessageBytes);
    _socket->setMaxAllowedIncomingMessageSize(MaxMessageBytes);
    connect(_socket.get(), &QWebSocket::textMessageReceived, this, &Connection::_onText);
    connect(_socket.get(), &QWebSocket::disconnected, this, &Connection::end);
    connect(&_silence, &QTimer::timeout, this, &Connection::end);
    expectPingsEvery(UsualPingSeconds);
}

Connection::~Connection()
{
    _socket->disconnect(this);
}

QString Connection::frame(const QString &action, const Json &data)
{
    return toText({{"action", action}, {"data", data}});
}

void Connection::send(const QString &frame)
{
    if (_socket->bytesToWrite() > MaxUnsentBytes)
        end();
    if (!_hasEnded)
        _socket->sendTextMessage(frame);
}

void Connection::expectPingsEvery(double seconds)
{
    _silence.start(int(std::clamp(seconds, 0.1, 60.0) * PingsUntilGone * 1000));
}

void Connection::end()
{
    if (!std::exchange(_hasEnded, true))
        QMetaObject::invokeMethod(this, &Connection::ended, Qt::QueuedConnection);
}

void Connection::_onText(const QString &text)
{
    if (_hasEnded)
        return;
    _silence.start();
    // The sender hears why, since a frame dropped in silence looks like one lost on the way.
    const QByteArray utf8 = text.toUtf8();
    if (!Input::keepsNumbers(utf8))
        return send(frame("error", {{"error", "a number in the frame would not arrive as it was sent"}}));
    const Json message = Input::parseObject(utf8);
    const Json &data = Input::member(message, "data");
    if (!data.is_object())
        return send(frame("error", {{"error", "the frame is no JSON object with an object as its data"}}));
    Q_EMIT received(Input::text(message, "action"), data);
}
