#pragma once

#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>

#include <memory>

class QHttpServerRequest;

/// The way back to whoever sent a request. It may be copied and answered later; if they have hung up by then, nothing
/// is sent.
class HttpReply
{
public:
    using Status = QHttpServerResponder::StatusCode;

    HttpReply(const QHttpServerRequest &request, QHttpServerResponder &&responder, const QString &source = {});

    /// Who sent the request, as far as can be told: the client's address, or the one that a trusted proxy gave.
    const QString &source() const { return _source; }

    void send(Status status, const QByteArray &contentType, const QByteArray &body,
              const QHttpServerResponder::HeaderList &headers = {}) const;
    /// The whole file, or the piece that the request's "Range" header asks for. An empty path is not found.
    void sendFile(const QString &path) const;
    /// The envelope that the app reads as a failure.
    void sendFailure(Status status, const QString &error) const;
    /// The failure of a request whose sender has spent its share; it may try again after the wait.
    void sendTooMany(int waitMs) const;

private:
    void _writeHead(Status status, qint64 length, QHttpServerResponder::HeaderList headers) const;
    void _written() const;

    std::shared_ptr<QHttpServerResponder> _responder;
    QPointer<QTcpSocket> _socket;
    QByteArray _range;
    bool _wantsBody;
    QString _source;
};
