#include "server/http/HttpServer.h"

#include <QLoggingCategory>
#include <QTcpServer>

namespace {

constexpr qint64 MaxRequestBytes = 10 * 1024 * 1024;

// Qt holds a request in memory until it is whole, however long that is. This socket hangs up instead.
class MeteredSocket : public QTcpSocket
{
public:
    explicit MeteredSocket(QObject *parent)
        : QTcpSocket(parent)
    {
        _meter = connect(this, &QTcpSocket::readyRead, this, [this] {
            _requestBytes += bytesAvailable();
            if (_requestBytes > MaxRequestBytes)
                abort();
        });
    }

    void startNextRequest() { _requestBytes = 0; }
    void stopMetering() { disconnect(_meter); }

private:
    QMetaObject::Connection _meter;
    qint64 _requestBytes = 0;
};

class Listener : public QTcpServer
{
protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new MeteredSocket(this);
        socket->setSocketDescriptor(descriptor);
        // Game messages are small, and must not wait for more to fill a packet.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        addPendingConnection(socket);
    }
};

bool isSocketHandshake(const QHttpServerRequest &request)
{
    return request.value("Upgrade").toLower() == "websocket"
        && request.value("Connection").toLower().contains("upgrade");
}

} // namespace

quint16 HttpServer::listenOnLoopback(quint16 port)
{
    auto listener = std::make_unique<Listener>();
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
    auto *metered = static_cast<MeteredSocket *>(socket);
    metered->startNextRequest();

    const QString path = request.url().path();
    if (isSocketHandshake(request)) {
        if (path != _socketPath || !_socketGate(request.value("Cookie")))
            return false;
        // Qt completes the handshake. From here on, frames have limits of their own.
        metered->stopMetering();
        return true;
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
    const HttpReply reply(request, makeResponder(request, socket));
    if (isSocketHandshake(request))
        reply.sendFailure(HttpReply::Status::Forbidden, "not signed in");
    else
        reply.sendFailure(HttpReply::Status::NotFound, "not found");
}
