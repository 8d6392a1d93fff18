#include "TestSocket.h"

#include <QElapsedTimer>
#include <QTcpSocket>

namespace {

struct Exchange
{
    QByteArray received;
    bool isClosed = false;
    double seconds = 0;

    QList<int> statuses() const
    {
        QList<int> statuses;
        for (qsizetype at = received.indexOf("HTTP/1.1 "); at >= 0; at = received.indexOf("HTTP/1.1 ", at + 1))
            statuses.append(received.mid(at + 9, 3).toInt());
        return statuses;
    }
};

class Limits : public ServerTest
{
protected:
    /// Sends the bytes, and the reply once the first answer is in, then reads until the server closes or has been
    /// quiet for a while.
    Exchange exchange(const QByteArray &bytes, const QByteArray &reply = {})
    {
        constexpr int QuietMs = 1500;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(socket.waitForConnected());
        QElapsedTimer clock;
        clock.start();
        socket.write(bytes);
        Exchange answer;
        if (!reply.isEmpty()) {
            EXPECT_TRUE(socket.waitForReadyRead());
            socket.write(reply);
        }
        while (!answer.isClosed) {
            if (!socket.waitForReadyRead(QuietMs))
                answer.isClosed = socket.state() == QAbstractSocket::UnconnectedState;
            const QByteArray more = socket.readAll();
            answer.received += more;
            if (more.isEmpty() && !answer.isClosed)
                break;
        }
        answer.seconds = double(clock.elapsed()) / 1000;
        return answer;
    }

    QByteArray handshake(const Account &account) const
    {
        return "GET /quillo HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
               "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nCookie: "
            + account.cookie() + "\r\n\r\n";
    }

    const Account ann = server.createAccount("ann");
};

TEST_F(Limits, AnHttpRequestFramedInDoubtGets400AndTheConnectionCloses)
{
    const QByteArray body = R"({"authId":"x@y.org"})";
    const QByteArray next = "GET /tandor/time/get HTTP/1.1\r\nHost: x\r\n\r\n";
    const auto post = [&](const QByteArray &headers, const QByteArray &content) {
        return "POST /tandor/user/exists HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n" + content + next;
    };
    const QByteArray length = "Content-Length: 20\r\n";
    const QByteArray chunked = "Transfer-Encoding: chunked\r\n";
    const QByteArray chunks = "14\r\n" + body + "\r\n0\r\n\r\n";

    EXPECT_EQ(exchange(post(length, body)).statuses(), QList<int>({200, 200}));
    EXPECT_EQ(exchange(post("Content-Length:  20 \r\n", body)).statuses(), QList<int>({200, 200}));
    EXPECT_EQ(exchange(post(chunked, chunks)).statuses(), QList<int>({200, 200}));

    for (const QByteArray &headers : QByteArrayList{
             "Content-Length: -1\r\n", "Content-Length: 18446744073709551616\r\n", "Content-Length: 20, 0\r\n",
             "Content-Length: 20x\r\n", "Content-Length: 20\r\nContent-Length: 0\r\n",
             "Content-Length: 20\r\nContent-Length: 20\r\n", "Content-Length : 20\r\n", "X-A: 1\r\n 2\r\n" + length,
             "X-A: 1\n" + length, length + chunked, "Transfer-Encoding: xchunked\r\n",
             "Transfer-Encoding: gzip, chunked\r\n", "Transfer-Encoding: chunked\r\n" + chunked}) {
        const Exchange answer = exchange(post(headers, body));
        EXPECT_EQ(answer.statuses(), QList<int>{400}) << headers.data();
        EXPECT_TRUE(answer.isClosed) << headers.data();
    }
    for (const QByteArray &content :
         QByteArrayList{"ffffffffffffffff\r\n" + body + "\r\n0\r\n\r\n", "14;x=1\r\n" + body + "\r\n0\r\n\r\n",
                        "14\r\n" + body + "xx\r\n0\r\n\r\n", "-14\r\n" + body + "\r\n0\r\n\r\n"}) {
        const Exchange answer = exchange(post(chunked, content));
        EXPECT_EQ(answer.statuses(), QList<int>{400}) << content.data();
        EXPECT_TRUE(answer.isClosed) << content.data();
    }
    EXPECT_EQ(exchange(post("Content-Length: 99999999\r\n", body)).statuses(), QList<int>{413});
}

TEST_F(Limits, AHeadThatNeverEndsIsCutOffEarly)
{
    const Exchange answer = exchange("GET / HTTP/1.1\r\nX-Pad: " + QByteArray(1024 * 1024, 'a'));
    EXPECT_EQ(answer.statuses(), QList<int>{431});
    EXPECT_TRUE(answer.isClosed);
}

TEST_F(Limits, AClientThatDawdlesIsCutOff)
{
    ServerProcess impatient(ServerProcess::Video::Off, {"--patience", "1"});
    for (const QByteArray &start : {QByteArray("GET / HTTP/1.1\r\nHo"),
                                    QByteArray("POST /tandor/time/get HTTP/1.1\r\nContent-Length: 9\r\n\r\n{"),
                                    QByteArray("GET /tandor/time/get HTTP/1.1\r\n\r\n")}) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, impatient.port());
        ASSERT_TRUE(socket.waitForConnected());
        socket.write(start);
        QElapsedTimer clock;
        clock.start();
        while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 10'000)
            socket.waitForReadyRead(100);
        EXPECT_LT(clock.elapsed(), 5000) << start.data();
    }
    // Waiting for the server's own slow work is no dawdling.
    EXPECT_EQ(impatient.createAccount("bob").username, "bob");
}

TEST_F(Limits, AnUnmaskedFrameClosesTheSocket)
{
    const QByteArray ping = R"({"action":"ping","data":{}})";
    const Exchange masked
        = exchange(handshake(ann), QByteArray("\x81") + char(0x80 | ping.size()) + QByteArray(4, 0) + ping);
    EXPECT_EQ(masked.statuses(), QList<int>{101});
    EXPECT_TRUE(masked.received.contains(ping));
    EXPECT_FALSE(masked.isClosed);

    const Exchange unmasked = exchange(handshake(ann), QByteArray("\x81") + char(ping.size()) + ping);
    EXPECT_FALSE(unmasked.received.contains(ping));
    EXPECT_TRUE(unmasked.received.endsWith("\x88\x02\x03\xEA")) << unmasked.received.toHex().data();
    EXPECT_TRUE(unmasked.isClosed);
}

TEST_F(Limits, ASessionKeepsOnlyItsNewestSockets)
{
    std::list<TestSocket> sockets;
    for (int i = 0; i < 8; ++i)
        sockets.emplace_back(server, ann);
    const auto whichAreOpen = [&] {
        QList<bool> open;
        for (const TestSocket &socket : sockets)
            open.append(socket.isOpen());
        return open;
    };
    EXPECT_TRUE(waitUntil([&] {
        return whichAreOpen() == QList<bool>({false, false, false, false, true, true, true, true});
    }));
}

} // namespace
