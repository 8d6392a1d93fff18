#pragma once

#include "support/Testing.h"

#include <QProcess>
#include <QTemporaryDir>

/// A real zib-server on free loopback ports, with its data in a temporary folder. It serves once constructed and stops
/// when destroyed. Every call blocks without running the event loop, so it never disturbs a stepped clock.
class ServerProcess
{
public:
    enum class Video { Off, On };

    struct Account
    {
        QString userId;
        QString session;
        QString username;
        QString name;
        QString email;
        QString password;

        /// The value of the "Cookie" header; empty for nobody.
        QByteArray cookie() const;
    };

    struct HttpAnswer
    {
        int status = 0; // 0 when the server closed the connection without answering
        QHash<QByteArray, QByteArray> headers; // by lower-case name
        QByteArray body;
    };

    explicit ServerProcess(Video video = Video::Off, const QStringList &extraOptions = {});
    ~ServerProcess();

    bool isRunning();
    /// Starts it again on the same port and data; true once it serves.
    bool start();
    /// An orderly end, as on Ctrl-C. True when the server ended by itself, with exit code 0.
    bool stop();
    /// kill -9.
    void kill();
    /// kill(), then start().
    bool restart();

    qint64 processId() const { return _process.processId(); }
    quint16 port() const { return _port; }
    QString dataDir() const;
    /// The settings file for `zib --config`, and what it holds.
    QString configPath() const;
    Json config() const;
    /// All that the server has logged, in every run.
    QString log() const;
    /// The newest code sent to an e-mail address or phone number; empty when there is none.
    QString lastCode(const QString &address) const;

    /// Signs up USERNAME@example.org and completes the profile. The name defaults to the capitalised username.
    Account createAccount(const QString &username, const QString &name = {});
    /// The same account, signed in once more, as on a second device: a session of its own.
    Account signInAgain(const Account &account);
    void makeFriends(const Account &inviter, const Account &invited);
    void joinClub(const Account &account, const QString &code = QStringLiteral("vorenta"));
    /// Replaces a game's list on this server. One entry a line; a pair is "left | right".
    void setContent(const QString &contentId, const QStringList &lines);

    /// Calls an endpoint and gives the whole envelope, or null when nothing answered.
    Json call(const QString &endpoint, const Json &body = Json::object());
    Json call(const Account &account, const QString &endpoint, const Json &body = Json::object());
    /// Any HTTP request. The target is a path or a whole address; a header is "Name: value".
    HttpAnswer http(const QByteArray &method, const QString &target, const QByteArrayList &headers = {},
                    const QByteArray &body = {});

private:
    Json _callOrFail(const Account &account, const QString &endpoint, const Json &body);

    QTemporaryDir _dir;
    QProcess _process;
    QStringList _options;
    quint16 _port = 0;
};
