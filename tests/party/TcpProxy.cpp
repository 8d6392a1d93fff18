/*
 * Relays each connection on a loopback port to the target port through a pair of sockets, which
 * live with their listener on a worker thread. The public calls run there through _context and
 * block until done, so a cut or hold is in force when the call returns, and the shared fields need
 * no lock. Calling them from the worker thread itself would deadlock.
 */
#include "party/TcpProxy.h"

class TcpProxy::Line : public QObject
{
public:
    explicit Line(quint16 target)
        : _target(target)
    {
        connect(&_listener, &QTcpServer::newConnection, this, &Line::_accept);
        // The system picks a free port, which is kept so that restore() can open the same one.
        _listener.listen(QHostAddress::LocalHost);
        _port = _listener.serverPort();
    }

    quint16 port() const { return _port; }

    void cut()
    {
        _listener.close();
        for (QTcpSocket *socket : findChildren<QTcpSocket *>())
            socket->abort();
    }

    void hold()
    {
        // Marks both ends of each pair, as both are children of this object; _holds does the same
        // for those still to come.
        for (QTcpSocket *socket : findChildren<QTcpSocket *>())
            socket->setProperty("held", true);
        _holds = true;
    }

    void restore()
    {
        // Sockets marked before keep their mark, so only new connections pass data.
        _holds = false;
        if (!_listener.isListening())
            _listener.listen(QHostAddress::LocalHost, _port);
    }

private:
    void _accept()
    {
        // One signal may stand for several waiting connections.
        while (QTcpSocket *app = _listener.nextPendingConnection()) {
            app->setParent(this);
            auto *server = new QTcpSocket(this);
            // A connection held stays so, as the bytes of a line that hangs never come.
            app->setProperty("held", _holds);
            server->setProperty("held", _holds);
            const auto pass = [](QTcpSocket *from, QTcpSocket *to) {
                connect(from, &QTcpSocket::readyRead, to, [from, to] {
                    if (to->state() == QAbstractSocket::ConnectedState && !from->property("held").toBool())
                        to->write(from->readAll());
                });
                connect(from, &QTcpSocket::disconnected, to, &QTcpSocket::disconnectFromHost);
            };
            pass(app, server);
            pass(server, app);
            // What the app sent before the server's end was open waits in the app's socket.
            connect(server, &QTcpSocket::connected, app, [app, server] {
                if (!app->property("held").toBool())
                    server->write(app->readAll());
            });
            server->connectToHost(QHostAddress::LocalHost, _target);
        }
    }

    quint16 _target;
    quint16 _port = 0;
    bool _holds = false;
    QTcpServer _listener;
};

TcpProxy::TcpProxy(quint16 target)
{
    _context.moveToThread(&_thread);
    _thread.start();
    QMetaObject::invokeMethod(
        &_context,
        [this, target] {
            // Created on the worker thread, so that its sockets get their events there.
            _line = new Line(target);
            _port = _line->port();
        },
        Qt::BlockingQueuedConnection);
}

TcpProxy::~TcpProxy()
{
    // Has to come before quit(): without a running event loop this call would never return.
    QMetaObject::invokeMethod(
        &_context, [this] { delete _line; }, Qt::BlockingQueuedConnection);
    _thread.quit();
    _thread.wait();
}

void TcpProxy::cut()
{
    QMetaObject::invokeMethod(
        &_context, [this] { _line->cut(); }, Qt::BlockingQueuedConnection);
}

void TcpProxy::hold()
{
    QMetaObject::invokeMethod(
        &_context, [this] { _line->hold(); }, Qt::BlockingQueuedConnection);
}

void TcpProxy::restore()
{
    QMetaObject::invokeMethod(
        &_context, [this] { _line->restore(); }, Qt::BlockingQueuedConnection);
}
