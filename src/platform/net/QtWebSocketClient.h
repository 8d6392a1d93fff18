#pragma once

#include "platform/net/WebSocket.h"

class QtWebSocketClient : public WebSocketClient
{
public:
    WebSocket *open(const QString &url, const HttpHeaders &headers, double timeoutSeconds) override;

private:
    QObject _sockets; ///< Parent of every socket that is still alive.
};
