#pragma once

#include "platform/base/Json.h"
#include "server/store/Sessions.h"

class Budget;

#include <QElapsedTimer>
#include <QQueue>
#include <QTimer>
#include <QWebSocket>

#include <memory>

/// One app's socket. It ends when the app closes it, falls silent, stops reading, sends an oversized frame or sends
/// more than its share. Each frame is paid for from the budget of the account and of the source, at the price of its
/// action; frames wait in turn until it is paid, and a socket whose waiting frames pile up is closed.
class Connection : public QObject
{
    Q_OBJECT

public:
    Connection(std::unique_ptr<QWebSocket> socket, const Session &session, const QString &source, Budget &budget,
               QObject *parent);
    ~Connection() override;

    static QString frame(const QString &action, const Json &data);

    const Session session;
    const QString source;
    /// Empty while the app is in no channel.
    const QString &channelId() const { return _channelId; }

    void send(const QString &frame);
    void expectPingsEvery(double seconds);
    void end();
    /// Tells the app why, then ends.
    void close(QWebSocketProtocol::CloseCode code, const QString &reason);
    bool hasEnded() const { return _hasEnded; }
    /// What this socket has received and not yet acted on.
    qint64 waitingBytes() const { return _waitingBytes; }

Q_SIGNALS:
    void received(const QString &action, const Json &data);
    /// Comes once, and never from inside a call to this object.
    void ended();

private:
    // Presence alone seats a socket, so that its list of each channel's sockets stays right.
    friend class Presence;
    QString _channelId;
    void _onText(const QString &text);
    void _actOnWaiting();
    void _act(const QByteArray &utf8, const Json &message);

    std::unique_ptr<QWebSocket> _socket;
    Budget &_budget;
    QTimer _silence;
    bool _hasEnded = false;

    /// In UTF-8, as they came.
    QQueue<QByteArray> _waiting;
    qint64 _waitingBytes = 0;
    QTimer _nextTurn;
    QElapsedTimer _clock;
};
