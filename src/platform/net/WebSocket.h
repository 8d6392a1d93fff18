#pragma once

#include "platform/engine/Published.h"
#include "platform/net/HttpClient.h"

#include <QObject>

/// One connection, used once. It reports `opened` or `failed`; after `opened`, messages and then `closed` or `failed`.
class WebSocket : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The frame is dropped unless the socket is open.
    virtual void send(const QString &text) = 0;
    /// Delivers what was sent, closes, and deletes this object. Nothing is reported after this call.
    virtual void close() = 0;

Q_SIGNALS:
    void opened();
    void messageReceived(const QString &text);
    void closed();
    /// `isAnswered` when something on the backend's side answered, but not as a socket: a gateway's error page.
    void failed(const QString &reason, bool isAnswered = false);
};

class WebSocketClient : public Published<WebSocketClient>
{
public:
    virtual ~WebSocketClient() = default;

    /// Starts to connect; the first report comes later. The socket lives until it is closed or this client goes.
    virtual WebSocket *open(const QString &url, const HttpHeaders &headers, double timeoutSeconds) = 0;
};
