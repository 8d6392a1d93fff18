#include "server/live/Connection.h"

#include "server/budget/Budget.h"
#include "server/budget/Costs.h"
#include "server/common/Input.h"

#include <algorithm>

namespace {

constexpr quint64 MaxMessageBytes = 64 * 1024;
// Sixteen of the largest frames: an app that reads lags no further behind.
constexpr qint64 MaxUnsentBytes = 1024 * 1024;
constexpr double UsualPingSeconds = 8;
// Two pings missed, and the third is late.
constexpr double PingsUntilGone = 3;

// Frames are taken a slice at a time, so that other sockets are answered in between. Four of the largest frames may
// wait for their turn: no app sends more before it hears back.
constexpr qint64 SliceNs = 500'000;
constexpr qint64 MaxWaitingBytes = 4 * MaxMessageBytes;

} // namespace

Connection::Connection(std::unique_ptr<QWebSocket> socket, const Session &session, const QString &source,
                       Budget &budget, QObject *parent)
    : QObject(parent)
    , session(session)
    , source(source)
    , _socket(std::move(socket))
    , _budget(budget)
{
    _socket->setParent(nullptr);
    _socket->setMaxAllowedIncomingFrameSize(MaxMessageBytes);
    _socket->setMaxAllowedIncomingMessageSize(MaxMessageBytes);
    connect(_socket.get(), &QWebSocket::textMessageReceived, this, &Connection::_onText);
    connect(_socket.get(), &QWebSocket::disconnected, this, &Connection::end);
    connect(&_silence, &QTimer::timeout, this, &Connection::end);
    expectPingsEvery(UsualPingSeconds);
    _nextTurn.setSingleShot(true);
    connect(&_nextTurn, &QTimer::timeout, this, &Connection::_actOnWaiting);
    _clock.start();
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

void Connection::close(QWebSocketProtocol::CloseCode code, const QString &reason)
{
    if (!_hasEnded)
        _socket->close(code, reason);
    end();
}

void Connection::_onText(const QString &text)
{
    if (_hasEnded)
        return;
    _silence.start();
    _waiting.enqueue(text.toUtf8());
    _waitingBytes += _waiting.last().size();
    if (_waitingBytes > MaxWaitingBytes)
        return close(QWebSocketProtocol::CloseCodePolicyViolated, "too many frames");
    if (!_nextTurn.isActive())
        _nextTurn.start(0);
}

void Connection::_actOnWaiting()
{
    const qint64 start = _clock.nsecsElapsed();
    int waitMs = 0;
    while (!_waiting.isEmpty() && !_hasEnded && _clock.nsecsElapsed() - start < SliceNs) {
        const QByteArray &utf8 = _waiting.head();
        const Json message = Input::parseObject(utf8);
        const Costs::Cost *cost = Costs::ofFrame(Input::text(message, "action"));
        waitMs = _budget.pay(session.userId, source, (cost ? cost : Costs::ofFrame("other"))->of(utf8.size()));
        if (waitMs > 0)
            break;
        const QByteArray taken = _waiting.dequeue();
        _waitingBytes -= taken.size();
        _act(taken, message);
    }
    if (!_waiting.isEmpty() && !_hasEnded)
        _nextTurn.start(waitMs);
}

void Connection::_act(const QByteArray &utf8, const Json &message)
{
    // The sender hears why, since a frame dropped in silence looks like one lost on the way.
    if (!Input::keepsNumbers(utf8))
        return send(frame("error", {{"error", "a number in the frame would not arrive as it was sent"}}));
    const Json &data = Input::member(message, "data");
    if (!data.is_object())
        return send(frame("error", {{"error", "the frame is no JSON object with an object as its data"}}));
    Q_EMIT received(Input::text(message, "action"), data);
}
