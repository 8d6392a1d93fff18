#pragma once

#include <QHash>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

#include <functional>

/// One session with the Janus server over its WebSocket: requests with their replies, events, and keep-alives.
class JanusSession : public QObject
{
    Q_OBJECT

public:
    using ReplyHandler = std::function<void(const QJsonObject &reply)>;

    JanusSession(const QUrl &server, QString secret);
    ~JanusSession() override;

    /// `onReply` gets the final answer, which may be an error, unless `receiver` is gone by then.
    void send(QJsonObject request, QObject *receiver = nullptr, ReplyHandler onReply = {});

    /// What every link of this session is labelled with, so that the backend can find them when the sign-in ends.
    QString tag() const { return _tag; }

    /// What the server or its plugin refused a request with; empty for a success.
    static QString errorOf(const QJsonObject &reply);

Q_SIGNALS:
    void opened();
    void eventReceived(qint64 handleId, const QJsonObject &event);
    /// May come more than once.
    void lost(const QString &reason);

private:
    struct Pending
    {
        QPointer<QObject> receiver;
        ReplyHandler onReply;
    };

    void _create();
    void _receive(const QString &text);
    void _keepAlive();

    QString _secret;
    QString _tag;
    QWebSocket _socket;
    QTimer _keepAliveTimer;
    qint64 _id = 0;
    int _lastTransaction = 0;
    int _silentIntervals = 0;
    QHash<QString, Pending> _pending;
};
