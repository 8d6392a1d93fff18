#pragma once

#include <QHostAddress>
#include <QProcess>
#include <QTimer>
#include <QUrl>

/// The Janus server that carries the video channels, as a child process. It is started again when it ends,
/// and it never outlives this process. Use it on the main thread only.
class VideoServer : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString folder; // For its settings and its log.
        quint16 port = 0; // Of the WebSocket, which is always on loopback. 0 takes a free one.
        QHostAddress mediaAddress{}; // Where other machines reach this one. Unset, media stays on loopback too.
    };

    /// The UDP ports that other machines must be able to reach at the media address.
    static constexpr char mediaPorts[] = "20000-20999";

    explicit VideoServer(Options options, QObject *parent = nullptr);
    ~VideoServer() override;

    /// Returns once it serves. When it can't, errorString() says why.
    bool start();
    void stop();

    QString errorString() const { return _error; }
    QUrl url() const;
    /// Where the backend adds and takes back the apps' passes, with this secret. Neither goes to the apps.
    QUrl adminUrl() const;
    QString adminSecret() const { return _adminSecret; }
    qint64 processId() const { return _process.processId(); }

private:
    bool _claimPort(quint16 preferred);
    bool _claimAdminPort();
    bool _waitUntilServing();
    bool _fail(const QString &reason);
    void _onEnded();

    Options _options;
    quint16 _adminPort = 0;
    QString _adminSecret;
    QString _error;
    QTimer _restartTimer;
    QProcess _process;
    bool _isWatching = false;
};
