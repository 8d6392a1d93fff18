#pragma once

#include "server/http/HttpReply.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>

#include <functional>

/// HTTP and the WebSocket on one port, each client behind a `ClientGuard`.
class HttpServer : public QAbstractHttpServer
{
public:
    /// The name is what follows the route's prefix in the path, decoded.
    using Handler = std::function<void(const QString &name, const QHttpServerRequest &, const HttpReply &)>;
    /// Decides by the "Cookie" header of the handshake.
    using SocketGate = std::function<bool(const QByteArray &cookie)>;
    using SocketHandler = std::function<void(std::unique_ptr<QWebSocket>)>;

    /// Gives the port, or 0 when it can't be had. A client that is silent for `patienceSeconds`, or that sends a
    /// request slower than a slow link would over that time, is cut off.
    quint16 listenOnLoopback(quint16 port, int patienceSeconds);

    void route(QHttpServerRequest::Methods methods, const QString &prefix, Handler handler);
    /// Serves GET and HEAD from the file that `pathOf` finds for a name, if any.
    void routeFiles(const QString &prefix, std::function<QString(const QString &name)> pathOf);
    void routeSocket(const QString &path, SocketGate gate, SocketHandler handler);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Route
    {
        QHttpServerRequest::Methods methods;
        QString prefix;
        Handler handler;
    };

    QList<Route> _routes;
    QString _socketPath;
    SocketGate _socketGate;
};
