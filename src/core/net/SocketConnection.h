#pragma once

#include "core/net/Backoff.h"
#include "platform/base/Json.h"
#include "platform/engine/Component.h"

#include <QPointer>

class WebSocket;

/// The life of the backend's socket, behind NetworkAPIManager. Only the current socket is listened to.
class SocketConnection : public Component, public Published<SocketConnection>
{
public:
    ~SocketConnection() override;

    /// A reconnect leaves the ping running; any other connect is a `close()` first. After a failure, a reconnect
    /// waits for its turn: the waits grow with each failure.
    void open(QString channelId, bool isReconnect);
    void close();
    /// Tells the backend, now and whenever a socket opens, which channel the player is in.
    void announce(const QString &channelId, const QString &roomId = {});
    void send(const QString &action, const Json &data);

    /// While signed out no socket opens: `Globals::user` still holds the old user's session.
    void setSignedOut(bool isSignedOut);

    /// A socket is opening; further connects do nothing meanwhile.
    bool isConnecting() const { return _isConnecting; }
    /// A reconnect is due; only a socket that opens clears it.
    bool isLost() const { return _isLost; }
    /// The network has gone: once it is back, a connect is a reconnect.
    void setLost() { _isLost = true; }

private:
    void _dropSocket();
    void _onWebSocketOpen();
    void _onWebSocketMessage(const QString &text);
    void _onWebSocketClosed(int code);
    void _onWebSocketError(const QString &reason, int status = 0);
    /// The backend has ended this device's session: no retry, the device signs out.
    void _onSessionEnded();
    void _onPingUnanswered();
    void _retry();
    void _onLasted();

    QPointer<WebSocket> _webSocket;
    QString _channelId;
    bool _isSignedOut = false;
    bool _isConnecting = false;
    bool _isLost = false;
    qint64 _openedAt = 0;
    bool _wasClosedByBackend = false;
    bool _wasBrief = false; ///< The last socket was closed as soon as it had opened.
    Backoff _retries{3, 20};
    bool _isRetryDue = false; ///< A failure's wait is under way: only its own retry may connect meanwhile.
};
