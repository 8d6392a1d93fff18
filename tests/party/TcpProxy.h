#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <memory>

/// A cable between an app and a port on loopback, which the test can cut: what goes through is passed on unchanged,
/// and once it is cut, every connection through it breaks and no new one is taken. Held, it keeps every connection
/// open and passes nothing, as a line that hangs. It runs on a thread of its own, since the test's calls to the apps
/// block its own.
class TcpProxy
{
public:
    explicit TcpProxy(quint16 target);
    ~TcpProxy();

    quint16 port() const { return _port; }
    void cut();
    void hold();
    /// Takes connections again after a cut, and passes what new ones send after a hold.
    void restore();

private:
    class Line;

    QThread _thread;
    QObject _context; // on the thread
    Line *_line = nullptr;
    quint16 _port = 0;
};
