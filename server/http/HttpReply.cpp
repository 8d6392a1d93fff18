/*
 * Answers one HTTP request through Qt's responder, with a body from memory or with a file, whole
 * or in part. The constructor takes what it needs from the request, and copies of a reply share
 * one responder. The head always goes first. A file's bytes then bypass the responder and go to
 * the socket in chunks, each sent as earlier ones drain. Once the last bytes are handed over,
 * _written() tells the connection's ClientGuard, which holds back the next request until then.
 */
#include "server/http/HttpReply.h"

#include "server/http/ClientGuard.h"

#include "platform/base/Json.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QMimeDatabase>
#include <QRegularExpression>

#include <optional>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

// Leaves out `end`, while the header counts its last byte in.
struct ByteRange
{
    qint64 begin;
    qint64 end;
};

// Nothing for any form but a single range; the whole file is a valid answer to those.
std::optional<ByteRange> parseRange(const QByteArray &header, qint64 size)
{
    // 18 digits always fit a qint64, even with the 1 added below.
    static const QRegularExpression form(R"(^bytes=(?:(\d{1,18})-(\d{1,18})?|-(\d{1,18}))$)");
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(header));
    const auto number = [&match](int group) { return match.captured(group).toLongLong(); };
    if (!match.hasMatch())
        return std::nullopt;
    // The last bytes of the file: "-500" of 2000 gives 1500 to 2000, and asking for more than
    // there is gives all.
    if (match.hasCaptured(3))
        return ByteRange{qMax(0LL, size - number(3)), size};
    // "0-99" gives 0 to 100. The start is not clipped, so one past the end of the file, or "5-2",
    // leaves begin >= end, which sendFile() answers with 416.
    return ByteRange{number(1), match.hasCaptured(2) ? qMin(size, number(2) + 1) : size};
}

// Hands the socket one chunk at a time, so that a long clip neither fills the memory nor holds up the relay.
void stream(std::unique_ptr<QFile> source, qint64 end, QTcpSocket *socket, const std::function<void()> &onWritten)
{
    QFile *file = source.release();
    // The file goes with the socket if the client leaves early, and the connection below ends with
    // the file.
    file->setParent(socket);
    const auto writeChunk = [file, end, socket, onWritten] {
        // More bytes may be reported written after the last chunk, before the file is deleted.
        // Waiting for less than one chunk in the socket keeps under 128 KB queued.
        if (file->pos() >= end || socket->bytesToWrite() >= ChunkBytes)
            return;
        const QByteArray chunk = file->read(qMin(ChunkBytes, end - file->pos()));
        // The head has promised a length that the file can no longer fill, so only a broken
        // connection tells the client.
        if (chunk.isEmpty())
            return socket->abort();
        socket->write(chunk);
        if (file->pos() >= end) {
            // Not deleted at once, as this may be running from the connection that the file's end
            // would destroy.
            file->deleteLater();
            onWritten();
        }
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, file, writeChunk);
    writeChunk();
}

} // namespace

HttpReply::HttpReply(const QHttpServerRequest &request, QHttpServerResponder &&responder, const QString &source)
    : _responder(std::make_shared<QHttpServerResponder>(std::move(responder)))
    , _socket(_responder->socket())
    , _range(request.value("Range"))
    , _wantsBody(request.method() != QHttpServerRequest::Method::Head)
    , _source(source)
{
}

void HttpReply::send(Status status, const QByteArray &contentType, const QByteArray &body,
                     const QHttpServerResponder::HeaderList &headers) const
{
    if (!_socket || !_socket->isOpen())
        return;
    _writeHead(status, body.size(), {{"Content-Type", contentType}});
    _responder->writeHeaders(headers);
    _responder->writeBody(_wantsBody ? body : QByteArray());
    _written();
}

void HttpReply::sendFile(const QString &path) const
{
    if (!_socket || !_socket->isOpen())
        return;
    auto file = std::make_unique<QFile>(path);
    if (path.isEmpty() || !file->open(QIODevice::ReadOnly))
        return sendFailure(Status::NotFound, "not found");

    const QByteArray size = QByteArray::number(file->size());
    const std::optional<ByteRange> asked = parseRange(_range, file->size());
    const auto [begin, end] = asked.value_or(ByteRange{0, file->size()});
    // Without a range, an empty file is still a plain 200 of length 0.
    if (asked && begin >= end) {
        _writeHead(Status::RequestRangeNotSatisfiable, 0, {{"Content-Range", "bytes */" + size}});
        _responder->writeBody(QByteArray());
        return _written();
    }

    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    _writeHead(asked ? Status::PartialContent : Status::Ok, end - begin,
               {{"Content-Type", type.toLatin1()}, {"Accept-Ranges", "bytes"}});
    if (asked)
        _responder->writeHeader("Content-Range",
                                "bytes " + QByteArray::number(begin) + '-' + QByteArray::number(end - 1) + '/' + size);
    // Ends the head with its blank line; the file's bytes must follow that.
    _responder->writeBody(QByteArray());
    if (_wantsBody && begin < end && file->seek(begin))
        stream(std::move(file), end, _socket, [reply = *this] { reply._written(); });
    else
        _written();
}

void HttpReply::sendFailure(Status status, const QString &error) const
{
    send(status, "application/json", toUtf8({{"r", "e"}, {"e", error}}));
}

void HttpReply::sendTooMany(int waitMs) const
{
    // Rounded up, so that nobody is told to return too early: 1500 ms gives 2 s.
    const int seconds = (waitMs + 999) / 1000;
    send(Status::TooManyRequests, "application/json",
         toUtf8({{"r", "e"}, {"e", QString("too many requests; try again in %1 s").arg(seconds)}}),
         {{"Retry-After", QByteArray::number(seconds)}});
}

void HttpReply::_writeHead(Status status, qint64 length, QHttpServerResponder::HeaderList headers) const
{
    _responder->writeStatusLine(status);
    // An uploaded "photo" may hold anything; no browser should take it for a page.
    _responder->writeHeaders({{"Content-Length", QByteArray::number(length)}, {"X-Content-Type-Options", "nosniff"}});
    _responder->writeHeaders(headers);
    // A socket may have no guard any more, and then of() gives null.
    if (const ClientGuard *guard = ClientGuard::of(_socket); guard && guard->isLastAnswer())
        _responder->writeHeader("Connection", "close");
}

void HttpReply::_written() const
{
    // The client's next request may go on.
    if (ClientGuard *guard = ClientGuard::of(_socket))
        guard->answered();
}
