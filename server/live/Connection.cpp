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

// One thread serves every app, so each socket has a fair share of its time: a fifth, with room for a burst. Beyond
// that its frames wait, and are taken a slice at a time, so that others are answered in between. A socket whose
// waiting frames pile up is closed: no app sends so much.
constexpr double ShareOfTime = 0.2;
constexpr qint64 BurstNs = 200'000'000;
constexpr qint64 SliceNs = 2'000'000;
constexpr qint64 MaxWaitingBytes = 1024 * 1024;

} // namespace

Connection::Connection(std::unique_ptr<QWebSocket> socket, const Session &session, QObject *parent)
    : QObject(parent)
    , session(session)
    , _socket(std::move(socket))
    , _budgetNs(BurstNs)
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

void Connection::_onText(const QString &text)
{
    if (_hasEnded)
        return;
    _silence.start();
    _waiting.enqueue(text);
    _waitingBytes += text.size();
    if (_waitingBytes > MaxWaitingBytes) {
        _socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "too many frames");
        return end();
    }
    if (!_nextTurn.isActive())
        _nextTurn.start(0);
}

void Connection::_actOnWaiting()
{
    const qint64 now = _clock.nsecsElapsed();
    _budgetNs = std::min(BurstNs, _budgetNs + qint64(double(now - _budgetAtNs) * ShareOfTime));
    _budgetAtNs = now;
    while (!_waiting.isEmpty() && !_hasEnded && _budgetNs > 0 && _clock.nsecsElapsed() - now < SliceNs) {
        const qint64 start = _clock.nsecsElapsed();
        const QString text = _waiting.dequeue();
        _waitingBytes -= text.size();
        _act(text);
        _budgetNs -= _clock.nsecsElapsed() - start;
    }
    if (!_waiting.isEmpty() && !_hasEnded)
        _nextTurn.start(_budgetNs > 0 ? 0 : int(double(-_budgetNs) / ShareOfTime / 1e6) + 1);
}

void Connection::_act(const QString &text)
{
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
