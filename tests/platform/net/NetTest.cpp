/*
 * Runs the HTTP and WebSocket clients against small loopback servers that misbehave in fixed ways:
 * they hang up early, redirect, stay silent, stall in the middle of a reply or stop halfway
 * through a frame. The servers live on the test's own thread, so they answer while a test waits or
 * advances the clock. The fixture turns the end of an HTTP request into one optional number: empty
 * while it is pending, 0 when no response came, and otherwise the server's status. Deadlines are
 * tested by advancing just short of them and then just past them.
 */
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtWebSocketClient.h"
#include "support/SceneTest.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

/// Answers every request with the same bytes and hangs up; with none, it never answers.
struct CannedServer : QTcpServer
{
    QByteArray received;

    explicit CannedServer(const QByteArray &answer = {})
    {
        listen(QHostAddress::LocalHost);
        // The lambdas capture `answer` by value, since the constructor's reference parameter is
        // gone by the time a client connects.
        connect(this, &QTcpServer::newConnection, [=, this] {
            QTcpSocket *peer = nextPendingConnection();
            connect(peer, &QTcpSocket::readyRead, [=, this] {
                received += peer->readAll();
                if (!answer.isEmpty()) {
                    peer->write(answer);
                    peer->disconnectFromHost();
                }
            });
        });
    }

    QByteArray url(const QByteArray &scheme = "http") const
    {
        return scheme + "://127.0.0.1:" + QByteArray::number(serverPort());
    }
};

/// Answers with a reply's start and keeps the connection, so that a test can send the rest a byte at a time.
struct StallingServer : QTcpServer
{
    QList<QTcpSocket *> peers;

    StallingServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket *peer = nextPendingConnection();
            peers << peer;
            // The reply promises 100 bytes and brings one, so the headers are complete while the
            // body stays open.
            peer->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{");
        });
    }

    void trickle()
    {
        for (QTcpSocket *peer : std::as_const(peers))
            peer->write(" ");
    }

    QByteArray url() const { return "http://127.0.0.1:" + QByteArray::number(serverPort()); }
};

/// Takes a socket's handshake, sends one whole text frame and then the first half of another, and hangs.
struct HalfFrameServer : QTcpServer
{
    HalfFrameServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket *peer = nextPendingConnection();
            connect(peer, &QTcpSocket::readyRead, [peer] {
                const QByteArray request = peer->readAll();
                // The search gives the start of the header, and its name with colon and space is
                // 19 characters long. The key is therefore what lies between `at + 19` and the
                // next line end.
                const qsizetype at = request.indexOf("Sec-WebSocket-Key: ");
                if (at < 0)
                    return; // a frame from the app, such as a ping: a server that hangs answers nothing
                const QByteArray key = request.mid(at + 19, request.indexOf("\r\n", at) - at - 19);
                // The WebSocket protocol prescribes this answer: the key joined to a fixed string,
                // hashed with SHA-1 and written in Base64. A client drops the connection if it
                // doesn't match.
                const QByteArray accept
                    = QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                          .toBase64();
                peer->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Accept: "
                            + accept + "\r\n\r\n");
                // 0x81 marks a final text frame and 5 is its length, which makes 7 bytes with
                // "hello". In the next frame, 0x7e says that a length of two bytes follows, and
                // 0x00c8 is 200. The sizes are passed explicitly because that length contains a
                // zero byte, at which a plain string would end.
                peer->write(QByteArray("\x81\x05hello", 7));
                // A text frame of 200 bytes, of which 100 come.
                peer->write(QByteArray("\x81\x7e\x00\xc8", 4) + QByteArray(100, 'x'));
            });
        });
    }

    QByteArray url() const { return "ws://127.0.0.1:" + QByteArray::number(serverPort()); }
};

} // namespace

class NetTest : public SceneTest
{
protected:
    /// Sets `status` when the request ends; to 0 when no response arrived.
    void start(const HttpRequest &request)
    {
        // Cleared first, so that a wait can't be satisfied by the result of the request before.
        status.reset();
        http.send(request,
                  [this](const std::optional<HttpResponse> &response) { status = response ? response->status : 0; });
    }

    std::optional<int> statusOf(const HttpRequest &request)
    {
        start(request);
        EXPECT_TRUE(waitUntil([&] { return status.has_value(); }));
        return status;
    }

    std::optional<int> status;
    QtHttpClient http;
    QtWebSocketClient webSockets;
};

TEST_F(NetTest, AnyWholeAnswerIsAResponseAndHalfOfOneIsNone)
{
    for (const int code : {201, 401, 404, 500}) {
        const CannedServer server("HTTP/1.1 " + QByteArray::number(code) + " X\r\nContent-Length: 2\r\n\r\n{}");
        EXPECT_EQ(statusOf({"GET", server.url()}), code);
    }
    // One byte of the promised 20 arrives before the server hangs up, so the 200 in the headers
    // must not be reported.
    const CannedServer cutShort("HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n{");
    EXPECT_EQ(statusOf({"GET", cutShort.url()}), 0);
}

TEST_F(NetTest, NoCookieIsKeptOrLedToAnotherServer)
{
    CannedServer other("HTTP/1.1 200 OK\r\nSet-Cookie: kept=1\r\nContent-Length: 0\r\n\r\n");
    CannedServer redirecting("HTTP/1.1 307 X\r\nLocation: " + other.url() + "\r\nContent-Length: 0\r\n\r\n");
    // A request that carries a cookie ends at the redirect without a response, while the same
    // request without one is followed to the other server and gets its 200.
    EXPECT_EQ(statusOf({"GET", redirecting.url(), {{"Cookie", "session=1"}}}), 0);
    EXPECT_EQ(statusOf({"GET", redirecting.url()}), 200);
    // The redirect has already brought `kept=1` once, so this second visit would send it back if
    // the client stored cookies.
    EXPECT_EQ(statusOf({"GET", other.url()}), 200);
    EXPECT_FALSE(other.received.contains("Cookie"));
}

TEST_F(NetTest, ASilentServerTimesOutOnTheEnginesClock)
{
    const CannedServer silent;
    start({"GET", silent.url()});
    int failures = 0;
    // The socket has a limit of 5 seconds and the HTTP request keeps its default. At 5.1 seconds
    // the socket alone has failed; by 60.1 seconds the request has ended too, and the socket
    // hasn't reported a second time.
    QObject::connect(webSockets.open(silent.url("ws"), {}, 5), &WebSocket::failed, &owner, [&] { ++failures; });

    advance(4.9);
    EXPECT_EQ(failures, 0);
    advance(0.2);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(status);
    advance(55);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(status, 0);
}

// The backend's socket is watched by what it hears, whole messages and the answers to its pings, so a frame that stops
// halfway is heard as the silence that it is.
TEST_F(NetTest, ASocketFrameThatStopsHalfwayIsNeitherAMessageNorAnAnswer)
{
    const HalfFrameServer server;
    WebSocket *socket = webSockets.open(server.url(), {}, 5);
    QStringList messages;
    int pongs = 0;
    int ends = 0;
    QObject::connect(socket, &WebSocket::messageReceived, &owner, [&](const QString &text) { messages << text; });
    QObject::connect(socket, &WebSocket::ponged, &owner, [&] { ++pongs; });
    QObject::connect(socket, &WebSocket::closed, &owner, [&] { ++ends; });
    QObject::connect(socket, &WebSocket::failed, &owner, [&] { ++ends; });
    ASSERT_TRUE(waitUntil([&] { return !messages.isEmpty(); }));
    socket->ping();
    // The wait is expected to run out: a second message, a pong or an end within its limit of 3
    // would each fail the test.
    EXPECT_FALSE(waitUntil([&] { return messages.size() > 1 || pongs > 0 || ends > 0; }, 3));
    EXPECT_EQ(messages, QStringList{"hello"});
    EXPECT_EQ(pongs, 0);
    EXPECT_EQ(ends, 0);
    socket->close();
}

TEST_F(NetTest, AReplyThatStartsAndNeverEndsEndsAtItsDeadlineHoweverItTrickles)
{
    struct Case
    {
        bool trickles;
        double deadline;
    };
    for (const auto [trickles, deadline] : {Case{false, 6}, Case{true, 6}, Case{true, 20}}) {
        SCOPED_TRACE(testing::Message() << "trickles " << trickles << ", deadline " << deadline);
        StallingServer server;
        HttpRequest request{"GET", server.url()};
        request.deadlineSeconds = deadline;
        start(request);
        // Steps of half a second stop half a second before the deadline. For 6 seconds that makes
        // 11 steps, or 5.5 seconds, and the `advance(1)` below crosses the deadline at 6.5.
        for (double elapsed = 0; elapsed < deadline - 0.5; elapsed += 0.5) {
            advance(0.5);
            if (trickles)
                server.trickle();
        }
        // Makes sure that the server did connect and has handed over its bytes, so the case is a
        // reply begun and not a silent server.
        ASSERT_TRUE(waitUntil([&] { return !server.peers.isEmpty() && server.peers[0]->bytesToWrite() == 0; }));
        EXPECT_FALSE(status);
        advance(1);
        EXPECT_EQ(status, 0);
    }
}

TEST_F(NetTest, AHandshakeAnsweredOtherwiseTellsItsStatus)
{
    for (const int code : {403, 502}) {
        const CannedServer server("HTTP/1.1 " + QByteArray::number(code) + " X\r\nContent-Length: 0\r\n\r\n");
        // This local hides the fixture's `status`. It starts at -1 so that the wait can tell a
        // failure not yet reported from one reported without a status.
        int status = -1;
        QObject::connect(webSockets.open(server.url("ws"), {}, 5), &WebSocket::failed, &owner,
                         [&](const QString &, int answered) { status = answered; });
        EXPECT_TRUE(waitUntil([&] { return status >= 0; }));
        EXPECT_EQ(status, code);
    }
}
