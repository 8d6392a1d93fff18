#pragma once

#include "server/http/StreamCheck.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

class QHttpServerRequest;

/// Stands between one client and the server, which reads the other end of a socket pair. Only what `StreamCheck`
/// lets pass reaches the server, one request at a time, so that answers leave whole and in order. Each side holds a
/// bounded amount of the other's bytes, and nothing of the client's goes on while its answers wait unread. A client
/// that goes silent for the patience, or sends a request slower than a slow link would, hears 408 and is cut off; one
/// that sits idle between requests, or reads nothing of an answer for the patience, is cut off.
class ClientGuard : public QObject
{
public:
    ~ClientGuard() override;

    /// Gives the server's end, or null when no socket pair can be had; the guard then closes the client.
    static QTcpSocket *guard(qintptr clientDescriptor, int patienceMs, QObject *parent);

    /// What the server's end tells its guard, if it still has one.
    static ClientGuard *of(QTcpSocket *serverEnd);

    /// Whether the server read the request as it was framed here. If not, the client is refused, and the request must
    /// not be acted on.
    bool admits(const QHttpServerRequest &request, bool isHandshake);
    /// Gives the milliseconds to wait before the bytes are paid for, or 0 once they are.
    using Payer = std::function<int(qint64 bytes)>;
    /// The socket that the server makes of its end gives `source` as its peer's name. No byte from the client goes on
    /// before it is paid for.
    void acceptHandshake(const QString &source, Payer payer);
    QHostAddress peer() const { return _client.peerAddress(); }
    /// The server has written the whole answer to the request.
    void answered();
    /// Whether bytes from the server are still on their way to the client.
    bool isSending() const;
    /// Whether an admitted request is still to be answered.
    bool isAnswerDue() const { return _isAnswerDue; }
    /// Whether the connection ends with the answer under way.
    bool isLastAnswer() const { return _check.request().isLast; }

private:
    ClientGuard(int patienceMs, QObject *parent);

    void _fromClient();
    void _take(const QByteArray &passed);
    void _fromServer();
    void _checkRate();
    void _onDeadline();
    void _refuse();
    /// Nothing more from the client goes on; the server's last bytes go out, then the connection ends.
    void _hangUp();
    void _rearm();
    /// Ends the connection at once, with whatever waits for the client.
    void _letGo();
    void _close();

    const int _patienceMs;
    QTcpSocket _client;
    QLocalSocket _server;
    QPointer<QTcpSocket> _serverEnd;
    StreamCheck _check;
    /// Silence, then the wait for a refused client, or for the last bytes to leave.
    QTimer _deadline;
    /// Each window of patience while a request comes in must bring a slow link's worth of bytes.
    QTimer _window;
    /// Runs while bytes wait for the client: each patience must see some of them go.
    QTimer _stall;
    Payer _payer;
    /// Until the client's next bytes can be paid for.
    QTimer _unpaid;
    qint64 _windowBytes = 0;
    qint64 _discarded = 0;
    bool _isAnswerDue = false;
    bool _isHangingUp = false;
    bool _isShutDown = false;
};
