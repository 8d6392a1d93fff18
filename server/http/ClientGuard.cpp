#include "server/http/ClientGuard.h"

#include "platform/base/Json.h"

#include <QHttpServerRequest>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// What one side may have waiting for the other before reading from it stops.
constexpr qint64 MaxWaitingBytes = 64 * 1024;
constexpr qint64 SocketPieceBytes = 4 * 1024;
// Time for a refused client to read why, and how much more of its request is read meanwhile, so that the answer is not
// lost to a reset.
constexpr int RefusalMs = 2000;
constexpr qint64 MaxDiscardedBytes = 1024 * 1024;
// What a phone on a poor link still keeps up. A photo at 40 KB a second passes with room to spare; a request that
// trickles in slower, over a whole window of patience, holds a connection for nothing.
constexpr qint64 MinBytesPerSecond = 2 * 1024;

const char *const GuardProperty = "clientGuard";

// The server's end of the pair. A socket that it upgrades knows its client by the peer name alone.
class ServerEnd : public QTcpSocket
{
public:
    using QTcpSocket::QTcpSocket;

    void setClientName(const QString &name) { setPeerName(name); }
};

QByteArray refusalBytes(const StreamCheck::Refusal &refusal, bool isSocket)
{
    if (isSocket)
        return QByteArray("\x88\x02", 2) + char(refusal.code >> 8) + char(refusal.code & 0xFF);
    const QByteArray body = toUtf8({{"r", "e"}, {"e", refusal.error}});
    return "HTTP/1.1 " + QByteArray::number(refusal.code) + ' ' + refusal.reason
        + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

QTcpSocket *ClientGuard::guard(qintptr clientDescriptor, int patienceMs, QObject *parent)
{
    auto *guard = new ClientGuard(patienceMs, parent);
    int pair[2];
    if (!guard->_client.setSocketDescriptor(clientDescriptor)
        || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        if (guard->_client.state() == QAbstractSocket::UnconnectedState)
            ::close(int(clientDescriptor));
        guard->_close();
        return nullptr;
    }
    // Game messages are small, and must not wait for more to fill a packet.
    guard->_client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    guard->_server.setSocketDescriptor(pair[0]);
    auto *serverEnd = new ServerEnd(parent);
    serverEnd->setSocketDescriptor(pair[1]);
    serverEnd->setProperty(GuardProperty, QVariant::fromValue(static_cast<QObject *>(guard)));
    guard->_serverEnd = serverEnd;
    connect(serverEnd, &QObject::destroyed, guard, &ClientGuard::_hangUp);
    guard->_rearm();
    return serverEnd;
}

// Its sockets report their end as they are destroyed, when the members that the report would touch are gone.
ClientGuard::~ClientGuard()
{
    _client.disconnect(this);
    _server.disconnect(this);
}

ClientGuard *ClientGuard::of(QTcpSocket *serverEnd)
{
    return serverEnd ? static_cast<ClientGuard *>(serverEnd->property(GuardProperty).value<QObject *>()) : nullptr;
}

ClientGuard::ClientGuard(int patienceMs, QObject *parent)
    : QObject(parent)
    , _patienceMs(patienceMs)
{
    _client.setReadBufferSize(MaxWaitingBytes);
    _server.setReadBufferSize(MaxWaitingBytes);
    _deadline.setSingleShot(true);
    _window.setInterval(patienceMs);
    _stall.setSingleShot(true);
    _stall.setInterval(patienceMs);
    _unpaid.setSingleShot(true);
    connect(&_unpaid, &QTimer::timeout, this, &ClientGuard::_fromClient);

    connect(&_client, &QTcpSocket::readyRead, this, &ClientGuard::_fromClient);
    connect(&_server, &QLocalSocket::bytesWritten, this, &ClientGuard::_fromClient);
    connect(&_server, &QLocalSocket::readyRead, this, &ClientGuard::_fromServer);
    connect(&_client, &QTcpSocket::bytesWritten, this, [this] {
        _stall.stop();
        _fromServer();
        // Room for answers again lets the client's next bytes on.
        if (_client.bytesToWrite() < MaxWaitingBytes && !_isHangingUp)
            _fromClient();
    });
    connect(&_client, &QTcpSocket::disconnected, this, &ClientGuard::_close);
    connect(&_client, &QTcpSocket::errorOccurred, this, &ClientGuard::_close);
    // The server has hung up: it has its say, then the client goes too.
    connect(&_server, &QLocalSocket::disconnected, this, [this] {
        _hangUp();
        _fromServer();
    });
    connect(&_deadline, &QTimer::timeout, this, &ClientGuard::_onDeadline);
    connect(&_window, &QTimer::timeout, this, &ClientGuard::_checkRate);
    // Whoever reads none of an answer for the patience holds its bytes for nothing.
    connect(&_stall, &QTimer::timeout, this, &ClientGuard::_letGo);
}

bool ClientGuard::admits(const QHttpServerRequest &request, bool isHandshake)
{
    const StreamCheck::Request &framed = _check.request();
    QByteArrayList names;
    for (const auto &field : request.headers())
        names.append(field.first.toLower());
    // Exactly one request is due, and it must be the one that went on.
    if (_check.phase() == StreamCheck::Phase::Answering && !_isAnswerDue && names == framed.fieldNames
        && request.body().size() == framed.bodyBytes && isHandshake == framed.isHandshake) {
        _isAnswerDue = true;
        return true;
    }
    if (_check.phase() != StreamCheck::Phase::Refused) {
        _check.refuseMisreading();
        _refuse();
    }
    return false;
}

bool ClientGuard::isSending() const
{
    return _client.bytesToWrite() > 0 || _server.bytesAvailable() > 0 || (_serverEnd && _serverEnd->bytesToWrite() > 0);
}

void ClientGuard::acceptHandshake(const QString &source, Payer payer)
{
    _isAnswerDue = false;
    _payer = std::move(payer);
    if (_serverEnd)
        static_cast<ServerEnd *>(_serverEnd.data())->setClientName(source);
    _take(_check.acceptHandshake());
}

void ClientGuard::answered()
{
    if (!std::exchange(_isAnswerDue, false))
        return;
    // The bytes that waited may hold the next request whole.
    _take(_check.answered());
    if (_check.phase() == StreamCheck::Phase::Done)
        _hangUp();
    else
        QMetaObject::invokeMethod(this, &ClientGuard::_fromClient, Qt::QueuedConnection);
}

void ClientGuard::_fromClient()
{
    using Phase = StreamCheck::Phase;
    if (_isHangingUp) {
        _discarded += _client.readAll().size();
        if (_discarded > MaxDiscardedBytes)
            _close();
        return;
    }
    // While the server answers, what the client sends next waits in its socket. So does all that it sends while it
    // leaves the answers unread: each frame may call for one, such as the pong to a ping.
    while (_check.phase() != Phase::Answering && _server.bytesToWrite() < MaxWaitingBytes
           && _client.bytesToWrite() < MaxWaitingBytes && _client.bytesAvailable() > 0 && !_isHangingUp
           && !_unpaid.isActive()) {
        if (_payer) {
            // A socket's bytes go on a piece at a time, each paid for, with other clients' between.
            const qint64 piece = qMin(_client.bytesAvailable(), SocketPieceBytes);
            if (const int waitMs = _payer(piece)) {
                _unpaid.start(waitMs);
                break;
            }
            _take(_check.take(_client.read(piece)));
            if (_client.bytesAvailable() > 0)
                QMetaObject::invokeMethod(this, &ClientGuard::_fromClient, Qt::QueuedConnection);
            break;
        }
        const QByteArray bytes = _client.read(MaxWaitingBytes);
        _windowBytes += bytes.size();
        _take(_check.take(bytes));
    }
    _rearm();
}

void ClientGuard::_take(const QByteArray &passed)
{
    if (!passed.isEmpty())
        _server.write(passed);
    // The earlier answers are all written to the server's end, so the interim one follows them there.
    if (_check.takeContinue() && _serverEnd)
        _serverEnd->write("HTTP/1.1 100 Continue\r\n\r\n");
    if (_check.phase() == StreamCheck::Phase::Refused)
        _refuse();
}

void ClientGuard::_fromServer()
{
    bool isMoved = false;
    while (_client.bytesToWrite() < MaxWaitingBytes && _server.bytesAvailable() > 0) {
        _client.write(_server.read(MaxWaitingBytes));
        isMoved = true;
    }
    if (_client.bytesToWrite() == 0)
        _stall.stop();
    else if (!_stall.isActive())
        _stall.start();
    if (!_isHangingUp)
        return _rearm();
    if (isMoved && !_isShutDown)
        _deadline.start(_patienceMs);
    if (_server.state() == QLocalSocket::UnconnectedState && _server.bytesAvailable() == 0
        && _client.bytesToWrite() == 0 && !_isShutDown) {
        // A close would reset the connection while the client still sends, and the answer could be lost with it.
        _isShutDown = true;
        ::shutdown(int(_client.socketDescriptor()), SHUT_WR);
        _deadline.start(RefusalMs);
    }
}

void ClientGuard::_checkRate()
{
    const qint64 heard = std::exchange(_windowBytes, 0);
    // Bytes held up by the server, or by answers on their way out, are no sign of a slow client.
    const bool isHeldUp = _server.bytesToWrite() >= MaxWaitingBytes || _client.bytesToWrite() > 0;
    if (!isHeldUp && heard < MinBytesPerSecond * _patienceMs / 1000) {
        _check.refuseSlowness();
        _refuse();
    }
}

void ClientGuard::_onDeadline()
{
    using Phase = StreamCheck::Phase;
    const Phase phase = _check.phase();
    if (_isHangingUp || (phase != Phase::Head && phase != Phase::Body))
        return _close();
    _check.refuseSlowness();
    _refuse();
}

void ClientGuard::_refuse()
{
    if (_isHangingUp)
        return;
    const bool isSocket = _check.refusal().code >= 1000;
    if (isSocket || !_serverEnd) {
        // Frames from the server may be under way: they end here.
        _server.disconnect(this);
        _server.abort();
        _client.write(refusalBytes(_check.refusal(), isSocket));
        _hangUp();
        return _fromServer();
    }
    // The server has nothing under way, and whatever it has answered goes first.
    _serverEnd->write(refusalBytes(_check.refusal(), isSocket));
    _hangUp();
}

void ClientGuard::_hangUp()
{
    if (_isHangingUp)
        return;
    _isHangingUp = true;
    _window.stop();
    _deadline.start(_patienceMs);
    // Once the server's end has written all, the guard hears it close.
    if (_serverEnd)
        QMetaObject::invokeMethod(_serverEnd, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
}

void ClientGuard::_rearm()
{
    using Phase = StreamCheck::Phase;
    const Phase phase = _check.phase();
    if (_isHangingUp)
        return;
    if (phase != Phase::BetweenRequests && phase != Phase::Head && phase != Phase::Body) {
        _deadline.stop();
        _window.stop();
        _windowBytes = 0;
        return;
    }
    // Any sign of life restarts the wait. The window counts from the request's first bytes.
    _deadline.start(_patienceMs);
    if (phase != Phase::BetweenRequests && !_window.isActive())
        _window.start();
}

void ClientGuard::_letGo()
{
    // A plain close would leave the system to deliver what waits, for as long as the client keeps it waiting.
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(int(_client.socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    _close();
}

void ClientGuard::_close()
{
    _unpaid.stop();
    _stall.stop();
    _deadline.stop();
    _window.stop();
    _client.disconnect(this);
    _server.disconnect(this);
    _client.abort();
    _server.abort();
    if (_serverEnd)
        _serverEnd->setProperty(GuardProperty, {});
    deleteLater();
}
