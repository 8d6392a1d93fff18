#pragma once

#include <QByteArray>

/// Follows what one client sends, byte by byte, and says which bytes may go on to the server. HTTP requests must be
/// framed beyond doubt, since a proxy in front may read them otherwise; WebSocket frames must come masked. Whatever
/// it can't be sure of, it refuses, and the connection is then closed.
class StreamCheck
{
public:
    enum class Phase {
        BetweenRequests,
        Head,
        Body,
        /// After a WebSocket handshake, until the server has accepted or refused it.
        Handshake,
        Frames,
        Refused,
    };

    struct Refusal
    {
        /// An HTTP status, or a WebSocket close code in the phase of frames.
        int code = 0;
        QByteArray reason;
        /// For the envelope that the app reads.
        QString error;
    };

    /// Gives the bytes that may go on. A refusal is final.
    QByteArray take(const QByteArray &bytes);
    /// The server's answer to the handshake; gives the bytes that waited for it and may go on now.
    QByteArray answerHandshake(bool isAccepted);

    Phase phase() const { return _phase; }
    const Refusal &refusal() const { return _refusal; }
    /// Whole requests that have gone on.
    int requests() const { return _requests; }

private:
    enum class Chunk { Size, Data, DataEnd, Trailer };

    qsizetype _takeHead(const char *bytes, qsizetype size, QByteArray &passed);
    qsizetype _takeBody(const char *bytes, qsizetype size, QByteArray &passed);
    qsizetype _takeFrame(const char *bytes, qsizetype size, QByteArray &passed);
    void _judgeHead();
    bool _takeChunkLine(const QByteArray &line);
    void _endRequest();
    void _refuseMalformed();
    void _refuse(int code, const char *reason, const char *error);

    Phase _phase = Phase::BetweenRequests;
    Refusal _refusal;
    int _requests = 0;

    QByteArray _head;
    bool _isChunked = false;
    bool _isHandshake = false;
    qint64 _maxBodyBytes = 0;
    qint64 _bodyLeft = 0;
    qint64 _bodyBytes = 0;
    Chunk _chunk = Chunk::Size;
    QByteArray _line;
    /// What came after a handshake before the server answered it.
    QByteArray _waiting;

    /// The header of the frame under way, until it is whole.
    QByteArray _frameHead;
    qint64 _payloadLeft = 0;
};
