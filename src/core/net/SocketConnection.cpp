#include "core/net/SocketConnection.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/events/EventManager.h"
#include "core/net/ChannelHost.h"
#include "core/net/RestRequest.h"
#include "core/services/UIWarningController.h"
#include "core/util/TimeUtil.h"
#include "platform/base/Patience.h"
#include "platform/net/WebSocket.h"

#include <QDebug>

namespace {
constexpr double signOutGraceSeconds = 2;
constexpr qint64 briefMilliseconds = 1000;
/// How the backend closes the sockets of a session that it has ended, and how it turns one away at the handshake.
constexpr int sessionEndedCode = 4001;
constexpr int notSignedInStatus = 403;
/// The socket asks with a control ping, which the backend's socket answers by itself, costing only a few bytes.
constexpr qint64 quietMilliseconds = Patience::quiet.count();
constexpr qint64 silentMilliseconds = Patience::silent.count();
constexpr double watchSeconds = std::chrono::duration<double>(Patience::look).count();
/// A handshake that is not answered within this is a backend that hangs, told as an open socket's silence is.
constexpr double connectTimeoutSeconds = std::chrono::duration<double>(Patience::silent).count();
/// A try that waited this long for no answer has served its wait: the backend took it and hangs. Well under the
/// handshake's time-out, which a timer may end a frame early.
constexpr qint64 hungMilliseconds = silentMilliseconds / 2;
} // namespace

SocketConnection::~SocketConnection()
{
    _dropSocket();
}

void SocketConnection::open(QString channelId, bool isReconnect)
{
    if (_isConnecting || _isSignedOut || !AuthenticationManager::isUserSession() || (isReconnect && _isRetryDue))
        return;
    _channelId = std::move(channelId);
    if (isReconnect)
        _dropSocket();
    else
        close();

    _isConnecting = true;
    _triedAt = TimeUtil::Current();
    _webSocket = WebSocketClient::instance()->open(Config::deployment().URL_WEBSOCKET_QUILLO,
                                                   {{"Cookie", RestRequest::sessionCookie()}}, connectTimeoutSeconds);
    connect(_webSocket, &WebSocket::opened, this, &SocketConnection::_onWebSocketOpen);
    connect(_webSocket, &WebSocket::messageReceived, this, &SocketConnection::_onWebSocketMessage);
    connect(_webSocket, &WebSocket::ponged, this, &SocketConnection::_heard);
    connect(_webSocket, &WebSocket::closed, this, &SocketConnection::_onWebSocketClosed);
    connect(_webSocket, &WebSocket::failed, this, &SocketConnection::_onWebSocketError);
    qInfo() << "[NetworkAPIManager] websocket connect";
}

void SocketConnection::close()
{
    if (!_webSocket)
        return;
    EventManager::instance()->eventPing.raise(false);
    _dropSocket();
}

void SocketConnection::announce(const QString &channelId, const QString &roomId)
{
    _channelId = channelId;
    Json data = {{"channelId", channelId}, {"userId", AuthenticationManager::user().userId}};
    if (!roomId.isEmpty())
        data["roomId"] = roomId;
    send("update", data);
}

void SocketConnection::send(const QString &action, const Json &data)
{
    const QString text = EventData::make(action, data).stringify();
    qInfo().noquote() << "[NetworkAPIManager] sendEvent json:" << text;
    if (_webSocket)
        _webSocket->send(text);
    else
        open(_channelId, false);
}

void SocketConnection::setSignedOut(bool isSignedOut)
{
    _isSignedOut = isSignedOut;
    cancelInvoke(&SocketConnection::close);
    if (!isSignedOut)
        return;
    // The next player to sign in connects at once, even while this player's socket is still opening.
    _isConnecting = false;
    _channelId.clear();
    // The screens close it sooner, but in a timed sequence, which a game that is closing may stop.
    invoke(&SocketConnection::close, signOutGraceSeconds);
}

void SocketConnection::_dropSocket()
{
    _isConnecting = false;
    cancelInvoke(&SocketConnection::_watch);
    if (WebSocket *socket = std::exchange(_webSocket, nullptr)) {
        socket->disconnect(this);
        socket->close();
    }
}

void SocketConnection::_onWebSocketOpen()
{
    qInfo() << "[NetworkAPIManager] onWebSocketOpen";
    if (_isSignedOut)
        return close();
    const bool wasLost = std::exchange(_isLost, false);
    const bool wasClosed = std::exchange(_wasClosedByBackend, false);
    _isConnecting = false;
    _openedAt = TimeUtil::Current();
    UIWarningController::tell(UIWarningController::Backend::Serving);
    invoke(&SocketConnection::_onLasted, briefMilliseconds / 1000.0);
    _heard();
    _watchedAt = TimeUtil::Current();
    invokeRepeating(&SocketConnection::_watch, watchSeconds, watchSeconds);
    announce(_channelId);
    EventManager::instance()->eventPing.raise(true);
    if (wasLost || wasClosed)
        EventManager::instance()->eventReconnected.raise();
}

void SocketConnection::_onWebSocketMessage(const QString &text)
{
    qInfo().noquote() << "[NetworkAPIManager] onWebSocketMessage:" << text;
    _heard();
    // A frame is the backend answering: after a freeze shorter than the socket's patience, no socket opens to say so.
    // A bad answer to a request is left for the next request to clear. A control ping's answer only keeps the socket:
    // the backend's socket gives it by itself, so it does not show that requests would be served.
    if (auto *watchdog = UIWarningController::instance();
        watchdog && watchdog->backend() == UIWarningController::Backend::Silent)
        watchdog->reportBackend(UIWarningController::Backend::Serving);
    EventManager::instance()->eventActionMessage.raise(text);
}

void SocketConnection::_heard()
{
    _heardAt = TimeUtil::Current();
    _isPinged = false;
}

void SocketConnection::_watch()
{
    // After a long frame the app itself was not listening, and what came meanwhile is still unread.
    if (TimeUtil::MilliSecondsElapsed(std::exchange(_watchedAt, TimeUtil::Current())) > quietMilliseconds)
        _heard();
    const qint64 quiet = TimeUtil::MilliSecondsElapsed(_heardAt);
    if (quiet >= silentMilliseconds)
        return _onSilent();
    if (quiet >= quietMilliseconds && !std::exchange(_isPinged, true) && _webSocket)
        _webSocket->ping();
}

void SocketConnection::_onWebSocketClosed(int code)
{
    qInfo() << "[NetworkAPIManager] onWebSocketClosed" << code;
    cancelInvoke(&SocketConnection::_onLasted);
    if (code == sessionEndedCode)
        return _onSessionEnded();
    if (_isConnecting)
        return _onWebSocketError("closed while connecting");

    _wasClosedByBackend = true;
    // A backend that turns every socket away is retried after the growing waits, not in a tight loop.
    const bool isBrief = TimeUtil::MilliSecondsElapsed(_openedAt) < briefMilliseconds;
    if (std::exchange(_wasBrief, isBrief) && isBrief)
        return _onWebSocketError("closed again at once", code); // as a gateway that answers, but not as a socket

    qInfo() << "[NetworkAPIManager] onWebSocketClosed connect";
    open(currentChannelId(), false);
}

void SocketConnection::_onWebSocketError(const QString &reason, int status)
{
    qInfo().noquote() << "[NetworkAPIManager] onWebSocketError:" << reason;
    cancelInvoke(&SocketConnection::_onLasted);
    cancelInvoke(&SocketConnection::_watch);
    if (status == notSignedInStatus)
        return _onSessionEnded();
    // Lost before the warning tells of it, so that what follows the warning sees it.
    _isLost = true;
    _isConnecting = false;
    UIWarningController::tell(status ? UIWarningController::Backend::Troubled : UIWarningController::Backend::Silent);
    if (auto *warning = UIWarningController::instance())
        warning->showNoWifiSign(true);
    // One try at a time, each after a longer wait than the last; but after one that hung, the next goes at once, so
    // that one always waits at a frozen backend to hear it come back.
    _isRetryDue = true;
    cancelInvoke(&SocketConnection::_retry);
    const bool hasHung = status == 0 && TimeUtil::MilliSecondsElapsed(_triedAt) >= hungMilliseconds;
    invoke(&SocketConnection::_retry, hasHung ? 0 : _retries.next());
}

void SocketConnection::_onSilent()
{
    // Kept, as a failed socket is, so that frames meanwhile start no connect; the retry replaces it.
    if (_webSocket)
        _webSocket->disconnect(this);
    _onWebSocketError("no answer within the socket's patience");
}

void SocketConnection::_onSessionEnded()
{
    // The backend answered: it is not in trouble, and no retry would be let in.
    UIWarningController::tell(UIWarningController::Backend::Serving);
    cancelInvoke(&SocketConnection::_retry);
    _isRetryDue = false;
    close();
    _isLost = false;
    AuthenticationManager::onSessionEnded();
}

void SocketConnection::_retry()
{
    _isRetryDue = false;
    if (_isLost)
        open(currentChannelId(), true);
}

void SocketConnection::_onLasted()
{
    _retries.reset();
}
