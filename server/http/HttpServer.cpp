#include "server/http/HttpServer.h"

#include "server/http/ClientGuard.h"

#include <QLoggingCategory>
#include <QTcpServer>

namespace {

class Listener : public QTcpServer
{
public:
    explicit Listener(int patienceMs)
        : _patienceMs(patienceMs)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (QTcpSocket *serverEnd = ClientGuard::guard(descriptor, _patienceMs, this))
            addPendingConnection(serverEnd);
    }

private:
    const int _patienceMs;
};

bool isSocketHandshake(const QHttpServerRequest &request)
{
    return request.value("Upgrade").toLower() == "websocket"
        && request.value("Connection").toLower().contains("upgrade");
}

} // namespace

quint16 HttpServer::listenOnLoopback(quint16 port, int patienceSeconds)
{
    auto listener = std::make_unique<Listener>(patienceSeconds * 1000);
    if (!listener->listen(QHostAddress::LocalHost, port))
        return 0;
    bind(listener.get());
    return listener.release()->serverPort();
}

void HttpServer::route(QHttpServerRequest::Methods methods, const QString &prefix, Handler handler)
{
    _routes.append({methods, prefix, std::move(handler)});
}

void HttpServer::routeFiles(const QString &prefix, std::function<QString(const QString &)> pathOf)
{
    route(QHttpServerRequest::Methods(QHttpServerRequest::Method::Get) | QHttpServerRequest::Method::Head, prefix,
          [pathOf](const QString &name, const QHttpServerRequest &, const HttpReply &reply) {
              reply.sendFile(pathOf(name));
          });
}

void HttpServer::routeSocket(const QString &path, SocketGate gate, SocketHandler handler)
{
    // Qt reports every handshake that the gate refuses as a mistake in the program.
    QLoggingCategory::setFilterRules("qt.httpserver.warning=false");
    _socketPath = path;
    _socketGate = std::move(gate);
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this, handler] {
        while (hasPendingWebSocketConnections())
            handler(nextPendingWebSocketConnection());
    });
}

bool HttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    ClientGuard *guard = ClientGuard::of(socket);
    const bool isHandshake = isSocketHandshake(request);
    // A request that the guard framed otherwise, or that it never let pass, is not acted on.
    if (!guard || !guard->admits(request, isHandshake))
        return false;
    const QString path = request.url().path();
    if (isHandshake) {
        const bool isAccepted = path == _socketPath && _socketGate(request.value("Cookie"));
        // Qt completes the handshake; the guard checks the frames that follow.
        if (isAccepted)
            guard->acceptHandshake();
        return isAccepted;
    }

    for (const Route &route : std::as_const(_routes)) {
        if (route.methods.testFlag(request.method()) && path.startsWith(route.prefix)) {
            route.handler(path.mid(route.prefix.size()), request, HttpReply(request, makeResponder(request, socket)));
            return true;
        }
    }
    return false;
}

void HttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const ClientGuard *guard = ClientGuard::of(socket);
    if (!guard || !guard->isAnswerDue())
        return;
    const HttpReply reply(request, makeResponder(request, socket));
    if (isSocketHandshake(request))
        reply.sendFailure(HttpReply::Status::Forbidden, "not signed in");
    else
        reply.sendFailure(HttpReply::Status::NotFound, "not found");
}
