#pragma once

#include "server/http/StreamCheck.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

/// Stands between one client and the server, which reads the other end of a socket pair. Only what `StreamCheck`
/// lets pass reaches the server, each side holds a bounded amount of the other's bytes, and a client that takes too
/// long over a request, or sits idle, is cut off.
class ClientGuard : public QObject
{
public:
    struct Limits
    {
        int headMs;
        int bodyMs;
        int idleMs;
    };

    ~ClientGuard() override;

    /// Gives the server's end, or null when no socket pair can be had; the guard then closes the client.
    static QTcpSocket *guard(qintptr clientDescriptor, const Limits &limits, QObject *parent);

    /// What the server's end tells its guard, if it still has one.
    static ClientGuard *of(QTcpSocket *serverEnd);

    void answerHandshake(bool isAccepted);
    /// The server has written the whole answer to a request.
    void answered();

private:
    ClientGuard(const Limits &limits, QObject *parent);

    void _fromClient();
    void _fromServer();
    void _pass(const QByteArray &bytes);
    void _refuse();
    void _windUp();
    void _rearm();
    void _close();

    const Limits _limits;
    QTcpSocket _client;
    QLocalSocket _server;
    QPointer<QTcpSocket> _serverEnd;
    StreamCheck _check;
    QTimer _deadline;
    StreamCheck::Phase _armedFor = StreamCheck::Phase::Refused;
    int _answers = 0;
    qint64 _discarded = 0;
    bool _isWindingUp = false;
};
