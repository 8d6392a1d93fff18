/*
 * Accepts clients on loopback, puts a `ClientGuard` before each, and hands their requests to the
 * registered routes. Qt calls `handleRequest`, which checks with the guard, works out the source,
 * takes the price where the kind has one, and then runs the gate or the first route that fits.
 * Returning true means that the request has been dealt with; on false, `missingHandler` decides on
 * the answer.
 */
#include "server/http/HttpServer.h"

#include "platform/base/Program.h"
#include "server/budget/Costs.h"
#include "server/http/ClientGuard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QTcpServer>
#include <QWebSocket>

namespace {

class Listener : public QTcpServer
{
public:
    explicit Listener(int patienceMs)
        : _patienceMs(patienceMs)
    {
    }

protected:
    // The HTTP server takes its clients from the pending queue, so it reads from the socket that
    // the guard gives, not from the descriptor. When the guard gives none, nothing is queued.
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
    return StreamCheck::asksForSocket(request.value("Upgrade"), request.value("Connection"));
}

} // namespace

quint16 HttpServer::listenOnLoopback(quint16 port, int patienceSeconds)
{
    auto listener = std::make_unique<Listener>(patienceSeconds * 1000);
    // Port 0 lets the system choose one, which is why the port is read back from the listener
    // below. On failure the listener is freed here.
    if (!listener->listen(QHostAddress::LocalHost, port))
        return 0;
    // `bind` wants a listener that already listens, and becomes its parent; the pointer is then
    // released so that it has one owner.
    bind(listener.get());
    return listener.release()->serverPort();
}

// Routes are tried in the order they were added, and the first that fits wins: "/a/b/" has to come
// before "/a/" to be reached by the same methods.
void HttpServer::route(QHttpServerRequest::Methods methods, const QString &prefix, const QString &kind, Handler handler)
{
    // An unknown kind fails at registration, since `_pays` dereferences the price without a check.
    if (!kind.isEmpty() && !Costs::ofRequest(kind))
        Program::fail(QString("The requests of %1 have no price.").arg(prefix));
    _routes.append({methods, prefix, kind, std::move(handler)});
}

// `pathOf` alone decides which file a name stands for, and the name may contain slashes. For a
// name that is not to be served it must give an empty path.
void HttpServer::routeFiles(const QString &prefix, std::function<QString(const QString &)> pathOf)
{
    route(QHttpServerRequest::Methods(QHttpServerRequest::Method::Get) | QHttpServerRequest::Method::Head, prefix,
          "files", [pathOf](const QString &name, const QHttpServerRequest &, const HttpReply &reply) {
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
        while (hasPendingWebSocketConnections()) {
            std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
            const QString source = socket->peerName();
            handler(std::move(socket), source);
        }
    });
}

void HttpServer::drain(int ms)
{
    const QDeadlineTimer deadline(ms);
    // Guards have no meta-object of their own to find them by.
    const auto isSending = [](const QObject *child) {
        const auto *guard = dynamic_cast<const ClientGuard *>(child);
        return guard && guard->isSending();
    };
    // Bytes between the two ends of a pair show in neither, so all must be quiet for a few turns.
    for (int quietTurns = 0; quietTurns < 3 && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The guards are looked up anew each turn, as handling events may add or remove some. One
        // that is sending sets the count back to 0, so only three quiet turns in a row end the
        // wait early.
        quietTurns = std::ranges::any_of(findChildren<QObject *>(), isSending) ? 0 : quietTurns + 1;
    }
}

bool HttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    ClientGuard *guard = ClientGuard::of(socket);
    const bool isHandshake = isSocketHandshake(request);
    // A request that the guard framed otherwise, or that it never let pass, is not acted on.
    if (!guard || !guard->admits(request, isHandshake))
        return false;
    const QString path = request.url().path();
    const QString source = _sourceOf(request, *guard);
    if (isHandshake) {
        // Paid before the gate runs, so a source that has spent its share gets no further. `_pays`
        // has answered it by then, hence true.
        if (!_pays("handshake", source, request, socket))
            return true;
        // The gate is asked only on its own path; elsewhere the account stays empty, and the
        // handshake is refused in the same way.
        const QString accountId = path == _socketPath ? _socketGate(request.value("Cookie")) : QString();
        if (accountId.isEmpty())
            return false;
        // Qt completes the handshake; the guard checks the frames that follow, and has every byte of them paid for.
        const Costs::Cost bytes = *Costs::ofRequest("socket bytes");
        guard->acceptHandshake(source, [this, accountId, source, bytes](qint64 count) {
            return _budget.pay(accountId, source, bytes.of(count));
        });
        return true;
    }

    for (const Route &route : std::as_const(_routes)) {
        if (route.methods.testFlag(request.method()) && path.startsWith(route.prefix)) {
            if (!route.kind.isEmpty() && !_pays(route.kind, source, request, socket))
                return true;
            route.handler(path.mid(route.prefix.size()), request,
                          HttpReply(request, makeResponder(request, socket), source));
            return true;
        }
    }
    return false;
}

QString HttpServer::_sourceOf(const QHttpServerRequest &request, const ClientGuard &guard) const
{
    const QHostAddress peer = guard.peer();
    const QByteArray forwarded = request.value("X-Real-IP");
    // The proxy writes the header, and writes it as an address; whatever else came with it is the client's own.
    if (!_proxy.isNull() && peer.isEqual(_proxy, QHostAddress::TolerantConversion)) {
        // A missing or unreadable header gives a null address, and the proxy's own is used
        // instead. The detour through `QHostAddress` also gives an address one spelling, so that a
        // client is known by one source however it was written.
        const QHostAddress client(QString::fromLatin1(forwarded));
        if (!client.isNull())
            return client.toString();
    }
    return peer.toString();
}

// The price is worked out from the size of the body and charged to the source alone, with the
// account left empty. `kind` must be one that `Costs` knows.
bool HttpServer::_pays(const QString &kind, const QString &source, const QHttpServerRequest &request,
                       QTcpSocket *socket)
{
    const int waitMs = _budget.pay({}, source, Costs::ofRequest(kind)->of(request.body().size()));
    if (waitMs == 0)
        return true;
    HttpReply(request, makeResponder(request, socket)).sendTooMany(waitMs);
    return false;
}

// Requests that the guard did not admit end up here too, so it is asked whether an answer is still
// due before one is sent.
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
