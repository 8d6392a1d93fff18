#pragma once

#include "server/http/HttpReply.h"

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QHttpServerRequest>

#include <functional>

class ClientGuard;

class Budget;

/// HTTP and the WebSocket on one port, each client behind a `ClientGuard`. Every request is paid for from the budget
/// of its source, at the price of its kind; the API prices its endpoints itself.
class HttpServer : public QAbstractHttpServer
{
public:
    explicit HttpServer(Budget &budget)
        : _budget(budget)
    {
    }

    /// The name is what follows the route's prefix in the path, decoded.
    using Handler = std::function<void(const QString &name, const QHttpServerRequest &, const HttpReply &)>;
    /// Decides by the "Cookie" header of the handshake: the account that it proves, or empty for none.
    using SocketGate = std::function<QString(const QByteArray &cookie)>;
    using SocketHandler = std::function<void(std::unique_ptr<QWebSocket>, const QString &source)>;

    /// Gives the port, or 0 when it can't be had. A client that is silent for `patienceSeconds`, or that sends a
    /// request slower than a slow link would over that time, is cut off.
    quint16 listenOnLoopback(quint16 port, int patienceSeconds);
    /// The reverse proxy whose "X-Real-IP" names the client. Any other client is known by its own address alone.
    void trustProxyAt(const QHostAddress &proxy) { _proxy = proxy; }

    /// `kind` names the price of each request, as `Costs` lists them; an empty one leaves it to the handler.
    void route(QHttpServerRequest::Methods methods, const QString &prefix, const QString &kind, Handler handler);
    /// Serves GET and HEAD from the file that `pathOf` finds for a name, if any.
    void routeFiles(const QString &prefix, std::function<QString(const QString &name)> pathOf);
    void routeSocket(const QString &path, SocketGate gate, SocketHandler handler);

    /// Runs the event loop until every client has been sent all that was sent to it, or for `ms`.
    void drain(int ms);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Route
    {
        QHttpServerRequest::Methods methods;
        QString prefix;
        QString kind;
        Handler handler;
    };

    QString _sourceOf(const QHttpServerRequest &request, const ClientGuard &guard) const;
    /// False, with the client told so, when the source has spent its share.
    bool _pays(const QString &kind, const QString &source, const QHttpServerRequest &request, QTcpSocket *socket);

    Budget &_budget;
    QHostAddress _proxy;
    QList<Route> _routes;
    QString _socketPath;
    SocketGate _socketGate;
};
