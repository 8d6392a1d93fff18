#pragma once

#include "platform/base/Json.h"
#include "server/store/Sessions.h"

#include <QElapsedTimer>
#include <QQueue>
#include <QTimer>
#include <QWebSocket>

#include <memory>

/// One app's socket. It ends when the app closes it, falls silent, stops reading, sends an oversized frame or sends
/// more than its share.
class Connection : public QObject
{
    Q_OBJECT

public:
    Connection(std::unique_ptr<QWebSocket> socket, const Session &session, QObject *parent);
    ~Connection() override;

    static QString frame(const QString &action, const Json &data);

    const Session session;
    /// Empty while the app is in no channel.
    QString channelId;

    void send(const QString &frame);
    void expectPingsEvery(double seconds);
    void end();
    bool hasEnded() const { return _hasEnded; }

Q_SIGNALS:
    void received(const QString &action, const Json &data);
    /// Comes once, and never from inside a call to this object.
    void ended();

private:
    void _onText(const QString &text);
    void _actOnWaiting();
    void _act(const QString &text);

    std::unique_ptr<QWebSocket> _socket;
    QTimer _silence;
    bool _hasEnded = false;

    QQueue<QString> _waiting;
    qint64 _waitingBytes = 0;
    QTimer _nextTurn;
    QElapsedTimer _clock;
    /// The time that this socket's frames may still take, in nanoseconds.
    qint64 _budgetNs;
    qint64 _budgetAtNs = 0;
};
