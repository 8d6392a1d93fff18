#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <utility>

/// Follows what one client sends, byte by byte, and says which bytes may go on to the server. HTTP requests must be
/// framed beyond doubt, since a proxy in front may read them otherwise, and within what the server's own parser
/// reads alike; WebSocket frames must come masked. Whatever it can't be sure of, it refuses, and the connection is then
/// closed. One request goes on at a time: what follows it waits until the server has answered it.
class StreamCheck
{
public:
    enum class Phase {
        BetweenRequests,
        Head,
        Body,
        /// A whole request has gone on, and the server has yet to answer it.
        Answering,
        Frames,
        /// The last request has been answered; nothing more goes on.
        Done,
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

    /// How the request under way, or the one last gone on, was framed.
    struct Request
    {
        /// Lower case, in the order sent.
        QByteArrayList fieldNames;
        qint64 bodyBytes = 0;
        bool isHandshake = false;
        /// The connection ends with its answer.
        bool isLast = false;
    };

    /// Whether a request with these fields asks for a WebSocket, as the server's parser reads them: "upgrade" is one of
    /// the words of Connection, and Upgrade is "websocket", whatever their case and the blanks around them.
    static bool asksForSocket(const QByteArray &upgrade, const QByteArray &connection);

    /// Gives the bytes that may go on. A refusal is final.
    QByteArray take(const QByteArray &bytes);
    /// The server has answered the request; gives the bytes that waited for that and may go on now.
    QByteArray answered();
    /// The server has taken the request for a WebSocket handshake; gives the frames that waited for that.
    QByteArray acceptHandshake();
    /// Whether the client waits to hear that the head has gone on before it sends the body; true once a request.
    bool takeContinue() { return std::exchange(_isContinueDue, false); }
    /// The client took too long over a request.
    void refuseSlowness();
    /// The server read a request otherwise.
    void refuseMisreading();

    Phase phase() const { return _phase; }
    const Refusal &refusal() const { return _refusal; }
    const Request &request() const { return _request; }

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
    Request _request;

    QByteArray _head;
    bool _isContinueDue = false;
    bool _isChunked = false;
    qint64 _maxBodyBytes = 0;
    qint64 _bodyLeft = 0;
    Chunk _chunk = Chunk::Size;
    QByteArray _line;
    /// What came after a request before the server answered it.
    QByteArray _waiting;

    /// The header of the frame under way, until it is whole.
    QByteArray _frameHead;
    qint64 _payloadLeft = 0;
};
