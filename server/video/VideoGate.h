#pragma once

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <functional>

/// Which sign-ins may use the video server: each one whose socket the backend has let in, until it ends. Its pass is
/// added to the video server, and when the sign-in ends the pass is taken back and every link that the device holds
/// there is closed, so that it leaves every room at once and can't come back, wherever its network reaches. What the
/// video server must know is kept here, and told again whole whenever the admin socket is open anew: a request lost
/// with a line that dropped or hung is never missed.
class VideoGate : public QObject
{
    Q_OBJECT

public:
    ~VideoGate() override;

    /// Until then it only keeps count, as for a backend without video.
    void serve(const QUrl &adminUrl, const QString &adminSecret);

    void admit(const QString &sessionId, const QString &pass);
    void shut(const QStringList &sessionIds);
    /// Whether the video server has heard all that it was told.
    bool isSettled() const
    {
        return _socket.state() == QAbstractSocket::ConnectedState && _awaited.isEmpty() && _outbox.isEmpty();
    }

private:
    using Handler = std::function<void(const QJsonObject &reply)>;

    void _connect();
    void _onConnected();
    void _lost();
    void _send(QJsonObject request, Handler onReply = {});
    /// A request of the search for the ended sign-ins' links, which is over when every one of them is answered.
    void _sendInHunt(QJsonObject request, Handler onReply);
    void _sendNext();
    void _receive(const QString &text);
    void _hunt();
    void _huntIn(qint64 sessionId, const QSet<QString> &tags);

    QUrl _url;
    QString _secret;
    QWebSocket _socket;
    QTimer _reconnect;
    /// A video server that leaves a request unanswered this long is taken for gone, as a hanging line never closes.
    QTimer _patience;
    /// Of every sign-in let in, by session id; the video server forgets them when it restarts.
    QHash<QString, QString> _passes;
    /// The labels of the ended sign-ins whose links may still be open, and of those looked for now.
    QSet<QString> _hunted;
    QSet<QString> _hunting;
    int _huntSteps = 0;
    /// One at a time, in order: the video server may handle requests that come together in any order, and a pass
    /// taken back must never be added again by a request that was sent before. Only for the socket open now.
    QList<std::pair<QJsonObject, Handler>> _outbox;
    QString _awaited;
    Handler _onAwaited;
    qint64 _lastTransaction = 0;
};
