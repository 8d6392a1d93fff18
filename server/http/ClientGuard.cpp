#include "server/http/ClientGuard.h"

#include "platform/base/Json.h"

#include <sys/socket.h>
#include <unistd.h>

namespace {

// What one side may have waiting for the other before reading from it stops.
constexpr qint64 MaxWaitingBytes = 256 * 1024;
// Time for a refused client to read why, and how much more of its request is read meanwhile, so that the answer is not
// lost to a reset.
constexpr int RefusalMs = 2000;
constexpr qint64 MaxDiscardedBytes = 1024 * 1024;

const char *const GuardProperty = "clientGuard";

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

QTcpSocket *ClientGuard::guard(qintptr clientDescriptor, const Limits &limits, QObject *parent)
{
    auto *guard = new ClientGuard(limits, parent);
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
    auto *serverEnd = new QTcpSocket(parent);
    serverEnd->setSocketDescriptor(pair[1]);
    serverEnd->setProperty(GuardProperty, QVariant::fromValue(static_cast<QObject *>(guard)));
    guard->_serverEnd = serverEnd;
    connect(serverEnd, &QObject::destroyed, guard, &ClientGuard::_windUp);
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
    return static_cast<ClientGuard *>(serverEnd->property(GuardProperty).value<QObject *>());
}

ClientGuard::ClientGuard(const Limits &limits, QObject *parent)
    : QObject(parent)
    , _limits(limits)
{
    _client.setReadBufferSize(MaxWaitingBytes);
    _server.setReadBufferSize(MaxWaitingBytes);
    _deadline.setSingleShot(true);

    connect(&_client, &QTcpSocket::readyRead, this, &ClientGuard::_fromClient);
    connect(&_server, &QLocalSocket::bytesWritten, this, &ClientGuard::_fromClient);
    connect(&_server, &QLocalSocket::readyRead, this, &ClientGuard::_fromServer);
    connect(&_client, &QTcpSocket::bytesWritten, this, &ClientGuard::_fromServer);
    connect(&_client, &QTcpSocket::disconnected, this, &ClientGuard::_close);
    connect(&_client, &QTcpSocket::errorOccurred, this, &ClientGuard::_close);
    // The server has hung up: it has its say, then the client goes too.
    connect(&_server, &QLocalSocket::disconnected, this, [this] {
        _client.write(_server.readAll());
        _client.disconnectFromHost();
        _windUp();
    });
    connect(&_deadline, &QTimer::timeout, this, &ClientGuard::_close);
}

void ClientGuard::answerHandshake(bool isAccepted)
{
    _pass(_check.answerHandshake(isAccepted));
    _rearm();
}

void ClientGuard::answered()
{
    ++_answers;
    _rearm();
}

void ClientGuard::_fromClient()
{
    if (_check.phase() == StreamCheck::Phase::Refused) {
        _discarded += _client.readAll().size();
        if (_discarded > MaxDiscardedBytes)
            _close();
        return;
    }
    while (_server.bytesToWrite() < MaxWaitingBytes && _client.bytesAvailable() > 0) {
        _pass(_check.take(_client.read(MaxWaitingBytes)));
        if (_check.phase() == StreamCheck::Phase::Refused)
            return _refuse();
    }
    _rearm();
}

void ClientGuard::_fromServer()
{
    while (_client.bytesToWrite() < MaxWaitingBytes && _server.bytesAvailable() > 0)
        _client.write(_server.read(MaxWaitingBytes));
    if (_check.phase() != StreamCheck::Phase::Refused)
        _rearm();
}

void ClientGuard::_pass(const QByteArray &bytes)
{
    if (!bytes.isEmpty())
        _server.write(bytes);
}

void ClientGuard::_refuse()
{
    // The server hears no more from this client; whatever it was still answering is lost.
    _server.disconnect(this);
    _server.abort();
    const bool isSocket = _check.refusal().code >= 1000;
    _client.write(refusalBytes(_check.refusal(), isSocket));
    _client.flush();
    ::shutdown(int(_client.socketDescriptor()), SHUT_WR);
    _deadline.start(RefusalMs);
}

void ClientGuard::_windUp()
{
    // The client gets what is on the way, if it reads it in time.
    _isWindingUp = true;
    _deadline.start(_limits.idleMs);
}

void ClientGuard::_rearm()
{
    if (_isWindingUp)
        return;
    using Phase = StreamCheck::Phase;
    const Phase phase = _check.phase();
    const bool isAwaitingAnswer = _answers < _check.requests();
    if (phase == Phase::Frames || phase == Phase::Handshake || (phase == Phase::BetweenRequests && isAwaitingAnswer)) {
        _deadline.stop();
        _armedFor = phase;
    } else if (phase == Phase::BetweenRequests) {
        // Any sign of life restarts the wait for the next request.
        _deadline.start(_limits.idleMs);
        _armedFor = phase;
    } else if (phase != _armedFor) {
        _deadline.start(phase == Phase::Head ? _limits.headMs : _limits.bodyMs);
        _armedFor = phase;
    }
}

void ClientGuard::_close()
{
    _deadline.stop();
    _client.disconnect(this);
    _server.disconnect(this);
    _client.abort();
    _server.abort();
    if (_serverEnd)
        _serverEnd->setProperty(GuardProperty, {});
    deleteLater();
}
