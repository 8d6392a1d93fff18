#pragma once

#include "core/events/EventData.h"
#include "platform/engine/Component.h"
#include "platform/net/WebSocket.h"

/// The backend's end of the socket. Unless told otherwise it accepts a connect with the next frame, and relays "game",
/// "playerState" and "ping" back to their sender with the next frame, as the backend does, and answers each control
/// ping. Without `relays`, it is a backend that has hung.
class FakeSocket : public Component, public WebSocketClient
{
public:
    bool acceptsConnects = true; ///< While false, a connect waits for accept(), fail() or its time-out.
    bool relays = true;

    /// Delivers a message to the app, now. Fails the test when the socket is not open.
    void receive(const QString &action, const Json &data);
    void receiveText(const QString &text);

    /// A backend that hung wakes: it relays again, and its socket answers first the control pings that came meanwhile.
    void thaw();
    void accept();
    /// With a status, as something that answers the handshake, but not as a socket: 403 is the backend's refusal of
    /// a session, 502 a gateway's error page.
    void fail(int status = 0);
    /// 1001 is a backend that stops, 4001 one that has ended the session.
    void closeFromServer(int code = 1001);

    /// The data of each message with this action that left the app, oldest first; only those with this "state" when
    /// one is given.
    QList<Json> sent(const QString &action, const QString &state = {}) const;
    int count(const QString &action, const QString &state = {}) const { return int(sent(action, state).size()); }
    /// The newest of them; null when there is none.
    Json last(const QString &action, const QString &state = {}) const;
    const QList<EventData> &allSent() const { return _sent; }
    void clearSent() { _sent.clear(); }

    /// Called with each message as it leaves the app, for a test that plays the other players.
    Callback<EventData> onSent;

    bool isOpen() const { return _current && _isOpen; }
    /// How many sockets the app has asked for, and how many of them it has not closed.
    int connectCount() const { return _connectCount; }
    int liveCount() const { return _liveCount; }
    HttpHeaders handshakeHeaders() const { return _headers; }

    WebSocket *open(const QString &url, const HttpHeaders &headers, double timeoutSeconds) override;

private:
    class Connection;

    void _onSent(const QString &text);
    void _onPinged();

    QPointer<WebSocket> _current;
    bool _isOpen = false;
    bool _hasHeldPing = false;
    int _connectCount = 0;
    int _liveCount = 0;
    HttpHeaders _headers;
    QList<EventData> _sent;
};
