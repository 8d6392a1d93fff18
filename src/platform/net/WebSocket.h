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
    /// A control frame that the other side's socket answers by itself: the answer is `ponged`. Dropped unless open.
    virtual void ping() = 0;
    /// Delivers what was sent, closes, and deletes this object. Nothing is reported after this call.
    virtual void close() = 0;

Q_SIGNALS:
    void opened();
    void messageReceived(const QString &text);
    void ponged();
    /// `code` is the close frame's, or 1006 when the connection broke without one.
    void closed(int code);
    /// `status` is the HTTP status of an answer that was not a socket (a refusal, or a gateway's error page); 0 when
    /// nothing answered.
    void failed(const QString &reason, int status = 0);
};

class WebSocketClient : public Published<WebSocketClient>
{
public:
    virtual ~WebSocketClient() = default;

    /// Starts to connect; the first report comes later. The socket lives until it is closed or this client goes.
    virtual WebSocket *open(const QString &url, const HttpHeaders &headers, double timeoutSeconds) = 0;
};
