/*
 * Sends raw bytes to the server and checks where it draws its limits: doubtful framing, oversized
 * heads and bodies, slow or silent clients, pipelined requests, floods and too many sockets. Most
 * tests go through Limits::exchange, which writes a request and gathers the reply in an Exchange
 * until a predicate holds or the server closes. An Exchange can be read loosely, by its status
 * lines, or strictly, as whole answers cut out by their length. Tests of time start a
 * ServerProcess of their own with a short patience instead of using the fixture's server.
 */
#include "TestSocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>

#include <functional>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Answer
{
    int status = 0;
    QByteArray body;
    // Set when the head says "Connection: close"; exchange then reads on until the connection
    // really ends.
    bool isLast = false;
};

// Holds the raw bytes of one connection. Both readers parse them from the start on each call, so
// they can be asked at any moment while more is still coming in.
struct Exchange
{
    QByteArray received;
    // Stays false when reading stopped because the awaited answer was in, so it tells an open
    // connection from one that the server ended.
    bool isClosed = false;
    double seconds = 0;

    QList<int> statuses() const
    {
        QList<int> statuses;
        // "HTTP/1.1 " has nine characters, so in "HTTP/1.1 200 OK" the code starts at offset 9.
        // This counts an answer as soon as its status line is there, even if its body is not.
        for (qsizetype at = received.indexOf("HTTP/1.1 "); at >= 0; at = received.indexOf("HTTP/1.1 ", at + 1))
            statuses.append(received.mid(at + 9, 3).toInt());
        return statuses;
    }

    /// Each whole answer read by its length, or to its last chunk, so that one written into another shows.
    QList<Answer> answers() const
    {
        QList<Answer> answers;
        for (qsizetype at = 0; at < received.size();) {
            const qsizetype headEnd = received.indexOf("\r\n\r\n", at);
            if (headEnd < 0)
                break;
            const QByteArray head = received.mid(at, headEnd - at);
            static const QRegularExpression lengthLine("\r\ncontent-length: *(\\d+)",
                                                       QRegularExpression::CaseInsensitiveOption);
            static const QRegularExpression chunkedLine("\r\ntransfer-encoding: *chunked",
                                                        QRegularExpression::CaseInsensitiveOption);
            const int status = head.mid(9, 3).toInt();
            // Without a length line the capture is empty and reads as 0, so an interim 100 or a
            // 101 ends with its head. With a head that ends at 40 and a length of 5, the body runs
            // from 44 up to 49.
            qsizetype end = headEnd + 4 + lengthLine.match(QString::fromLatin1(head)).captured(1).toLongLong();
            if (chunkedLine.match(QString::fromLatin1(head)).hasMatch()) {
                // The search starts at the second half of the blank line, so that an empty body,
                // whose closing chunk follows the head at once, is found too. The pattern is seven
                // bytes long, hence the 7 below.
                const qsizetype last = received.indexOf("\r\n0\r\n\r\n", headEnd + 2);
                // One past the end stands for "not complete yet" and makes the next check stop.
                end = last < 0 ? received.size() + 1 : last + 7;
            }
            if (end > received.size())
                break;
            // A chunked body is kept with its chunk lines; it is not decoded here.
            answers.append({status, received.mid(headEnd + 4, end - headEnd - 4),
                            head.toLower().contains("\r\nconnection: close")});
            // What follows a switch of protocols is frames.
            if (status == 101)
                break;
            at = end;
        }
        return answers;
    }
};

using Until = std::function<bool(const Exchange &)>;

// Counts whole answers, so a wait for two does not end when merely the head of the second has
// come.
Until answered(int count)
{
    return [count](const Exchange &exchange) { return exchange.answers().size() >= count; };
}

// Filled in words of four bytes, so the size must be a multiple of four or the last bytes stay
// uninitialized.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

class Limits : public ServerTest
{
protected:
    /// Sends the bytes, and the reply once the first answer is in, then reads until the server closes or `until` holds.
    /// An answer that says the connection ends is read to that end. Either must come within a bound.
    Exchange exchange(const QByteArray &bytes, const QByteArray &reply = {}, const Until &until = answered(1))
    {
        // One bound for the whole exchange: the clock starts after connecting and is not reset
        // between the first answer and the reply.
        constexpr int BoundMs = 10'000;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        EXPECT_TRUE(socket.waitForConnected());
        QElapsedTimer clock;
        clock.start();
        socket.write(bytes);
        Exchange answer;
        const auto readUntil = [&](const Until &isDone) {
            while (!answer.isClosed && clock.elapsed() < BoundMs) {
                const QList<Answer> whole = answer.answers();
                // An answer that announces the end keeps the loop going even when the predicate
                // holds. That is why tests of a refusal can rely on isClosed, and why a second
                // answer sent after it would show.
                if (isDone(answer) && (whole.isEmpty() || !whole.back().isLast))
                    return;
                // A false result means either a timeout or a closed connection, and only the
                // socket's state tells which. The read below happens in both cases, so bytes that
                // came along with the close are kept.
                if (!socket.waitForReadyRead(int(BoundMs - clock.elapsed())))
                    answer.isClosed = socket.state() == QAbstractSocket::UnconnectedState;
                answer.received += socket.readAll();
            }
        };
        if (!reply.isEmpty()) {
            readUntil(answered(1));
            socket.write(reply);
        }
        readUntil(until);
        // A predicate that is always false passes only if the server closes, which is how some
        // tests ask for exactly that.
        EXPECT_TRUE(answer.isClosed || until(answer))
            << "no awaited answer within " << BoundMs << " ms: " << answer.received.left(200).data();
        answer.seconds = double(clock.elapsed()) / 1000;
        return answer;
    }

    // Ends with the blank line that completes the head, so a test may append frames directly
    // behind it.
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
    // These are 20 bytes, the number that the lengths below state and that the chunk size gives in
    // hexadecimal as 14.
    const QByteArray body = R"({"authId":"x@y.org"})";
    // Sent behind each body as a probe. If the server mistakes where the body ends, this request
    // is answered, swallowed or mangled, and the list of statuses changes.
    const QByteArray next = "GET /tandor/time/get HTTP/1.1\r\nHost: x\r\n\r\n";
    const auto post = [&](const QByteArray &headers, const QByteArray &content) {
        return "POST /tandor/user/exists HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n" + content + next;
    };
    const QByteArray length = "Content-Length: 20\r\n";
    const QByteArray chunked = "Transfer-Encoding: chunked\r\n";
    const QByteArray chunks = "14\r\n" + body + "\r\n0\r\n\r\n";

    EXPECT_EQ(exchange(post(length, body), {}, answered(2)).statuses(), QList<int>({200, 200}));
    EXPECT_EQ(exchange(post("Content-Length:  20 \r\n", body), {}, answered(2)).statuses(), QList<int>({200, 200}));
    EXPECT_EQ(exchange(post(chunked, chunks), {}, answered(2)).statuses(), QList<int>({200, 200}));

    // In each of these the end of the body is unclear or could be read in two ways. The second
    // value is 2 to the power of 64, which would wrap to 0 in 64 bits and turn the body into the
    // next request. Two lengths are refused even when they agree.
    for (const QByteArray &headers : QByteArrayList{
             "Content-Length: -1\r\n", "Content-Length: 18446744073709551616\r\n", "Content-Length: 20, 0\r\n",
             "Content-Length: 20x\r\n", "Content-Length: 20\r\nContent-Length: 0\r\n",
             "Content-Length: 20\r\nContent-Length: 20\r\n", "Content-Length : 20\r\n", "X-A: 1\r\n 2\r\n" + length,
             "X-A: 1\n" + length, length + chunked, "Transfer-Encoding: xchunked\r\n",
             "Transfer-Encoding: gzip, chunked\r\n", "Transfer-Encoding: chunked\r\n" + chunked,
             "Transfer-Encoding:\vchunked\r\n", "Transfer-Encoding: chunked\f\r\n"}) {
        // Exactly one 400 and a close show that nothing after the doubtful head was served.
        const Exchange answer = exchange(post(headers, body));
        EXPECT_EQ(answer.statuses(), QList<int>{400}) << headers.data();
        EXPECT_TRUE(answer.isClosed) << headers.data();
    }
    // A size must be plain hexadecimal digits, and a chunk must end where its size says: with "xx"
    // after the 20 bytes, the line end is not where it belongs.
    for (const QByteArray &content :
         QByteArrayList{"ffffffffffffffff\r\n" + body + "\r\n0\r\n\r\n", "14;x=1\r\n" + body + "\r\n0\r\n\r\n",
                        "14\r\n" + body + "xx\r\n0\r\n\r\n", "-14\r\n" + body + "\r\n0\r\n\r\n",
                        // The server reads no trailer, and would take it for the start of the next request.
                        "14\r\n" + body + "\r\n0\r\nX-A: 1\r\n\r\n"}) {
        const Exchange answer = exchange(post(chunked, content));
        EXPECT_EQ(answer.statuses(), QList<int>{400}) << content.data();
        EXPECT_TRUE(answer.isClosed) << content.data();
    }
    // The announced length decides. The refusal comes although only a fraction of those bytes is
    // ever sent.
    EXPECT_EQ(exchange(post("Content-Length: 99999999\r\n", body)).statuses(), QList<int>{413});

    // An old client knows no chunks, and no socket; nor is there a socket without its key.
    const QByteArray socket = "GET /quillo HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                              "Sec-WebSocket-Version: 13\r\nCookie: "
        + ann.cookie() + "\r\n";
    // Kept apart from the head above, which still lacks its blank line, so that a case can leave
    // the key out or send it twice.
    const QByteArray key = "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n";
    for (const QByteArray &request : QByteArrayList{"POST /tandor/user/exists HTTP/1.0\r\nConnection: keep-alive\r\n"
                                                        + chunked + "\r\n" + chunks + next,
                                                    QByteArray(socket).replace("HTTP/1.1", "HTTP/1.0") + key + "\r\n",
                                                    socket + "\r\n", socket + key + key + "\r\n"}) {
        const Exchange answer = exchange(request);
        EXPECT_EQ(answer.statuses(), QList<int>{400}) << request.data();
        EXPECT_TRUE(answer.isClosed) << request.data();
    }
    // Nor is there one without the version of the protocol; and "upgrade" inside another word of Connection asks for
    // none, so the address is answered as a page. Either was closed without a word.
    EXPECT_EQ(exchange(QByteArray(socket).replace("Sec-WebSocket-Version: 13\r\n", "") + key + "\r\n").statuses(),
              QList<int>{400});
    for (const char *connection : {"noupgrade", "upgrades", "upgrade;x"}) {
        const QByteArray request
            = QByteArray(socket).replace("Connection: Upgrade", QByteArray("Connection: ") + connection);
        EXPECT_EQ(exchange(request + key + "\r\n", {}, answered(1)).statuses(), QList<int>{404}) << connection;
    }
}

TEST_F(Limits, AHeadThatNeverEndsIsCutOffEarly)
{
    // No line end follows, so the head is never complete; the server has to answer from the amount
    // alone.
    const Exchange answer = exchange("GET / HTTP/1.1\r\nX-Pad: " + QByteArray(1024 * 1024, 'a'));
    EXPECT_EQ(answer.statuses(), QList<int>{431});
    EXPECT_TRUE(answer.isClosed);
}

TEST_F(Limits, AClientThatDawdlesIsCutOff)
{
    ServerProcess impatient(ServerProcess::Video::Off, {"--patience", "1"});
    const struct
    {
        QByteArray start;
        QList<int> statuses;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHo", {408}},
        {"POST /tandor/time/get HTTP/1.1\r\nContent-Length: 9\r\n\r\n{", {408}},
        // Between requests there is nothing to answer.
        {"GET /tandor/time/get HTTP/1.1\r\n\r\n", {200}},
    };
    for (const auto &[start, statuses] : cases) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, impatient.port());
        ASSERT_TRUE(socket.waitForConnected());
        socket.write(start);
        QElapsedTimer clock;
        clock.start();
        Exchange answer;
        // Unlike exchange, this loop does not stop at an answer. It waits for the server to close,
        // and a server that does not would run into the ten seconds and fail the bound below.
        while (socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 10'000) {
            socket.waitForReadyRead(100);
            answer.received += socket.readAll();
        }
        EXPECT_LT(clock.elapsed(), 5000) << start.data();
        // The third case must show its 200 and nothing else: an idle connection is closed without
        // a 408.
        EXPECT_EQ(answer.statuses(), statuses) << start.data();
    }
    // Waiting for the server's own slow work is no dawdling.
    EXPECT_EQ(impatient.createAccount("bob").username, "bob");
}

TEST_F(Limits, AnUnmaskedFrameClosesTheSocket)
{
    // At 27 bytes the text is below 126, so its length fits into the second byte of a frame.
    const QByteArray ping = R"({"action":"ping","data":{}})";
    // 0x81 starts a final text frame, and 0x80 in the next byte says that a mask follows. A mask
    // of four zero bytes leaves the text as it is, so this frame differs from the refused one only
    // in being masked.
    const Exchange masked
        = exchange(handshake(ann), QByteArray("\x81") + char(0x80 | ping.size()) + QByteArray(4, 0) + ping,
                   [&](const Exchange &exchange) { return exchange.received.contains(ping); });
    EXPECT_EQ(masked.statuses(), QList<int>{101});
    EXPECT_TRUE(masked.received.contains(ping));
    EXPECT_FALSE(masked.isClosed);

    const Exchange unmasked = exchange(handshake(ann), QByteArray("\x81") + char(ping.size()) + ping,
                                       [](const Exchange &) { return false; });
    EXPECT_FALSE(unmasked.received.contains(ping));
    // A close frame with two bytes of payload: 0x03EA is 1002, the WebSocket code for a protocol
    // error.
    EXPECT_TRUE(unmasked.received.endsWith("\x88\x02\x03\xEA")) << unmasked.received.toHex().data();
    EXPECT_TRUE(unmasked.isClosed);

    // Sent with the handshake, it is still refused as a frame, after the handshake's answer.
    const Exchange together = exchange(handshake(ann) + QByteArray("\x81") + char(ping.size()) + ping, {},
                                       [](const Exchange &) { return false; });
    EXPECT_EQ(together.statuses(), QList<int>{101});
    EXPECT_TRUE(together.received.endsWith("\x88\x02\x03\xEA")) << together.received.toHex().data();
    EXPECT_TRUE(together.isClosed);
}

// Each socket takes memory and a share of the thread, and no app needs more than these.
TEST_F(Limits, ASessionAndAnAccountKeepOnlyTheirNewestSockets)
{
    // Four sessions of one account. Twelve sockets shared among them make three for each, below
    // the four that a session may keep, so in the second case it is the account's limit of eight
    // that closes sockets.
    const QList<Account> signIns = {ann, server.signInAgain(ann), server.signInAgain(ann), server.signInAgain(ann)};
    const struct
    {
        const char *owner;
        QList<Account> devices;
        int sockets;
        int kept;
    } owners[] = {
        {"a session", {ann}, 8, 4},
        {"an account", signIns, 12, 8},
    };
    for (const auto &[owner, devices, count, kept] : owners) {
        // A list builds each socket in place and does not move it when more are added.
        std::list<TestSocket> sockets;
        for (int i = 0; i < count; ++i)
            sockets.emplace_back(server, devices[i % devices.size()]);
        // Only the newest stay open: of eight sockets with four kept, those at 0 to 3 are expected
        // closed and those at 4 to 7 open.
        QList<bool> expected(count, false);
        for (int i = count - kept; i < count; ++i)
            expected[i] = true;
        const auto whichAreOpen = [&] {
            QList<bool> open;
            for (const TestSocket &socket : sockets)
                open.append(socket.isOpen());
            return open;
        };
        // The closings reach the clients some time after the last socket opened, so the state is
        // awaited rather than read once.
        EXPECT_TRUE(waitUntil([&] { return whichAreOpen() == expected; })) << owner;
    }
}

TEST_F(Limits, AHeadThatTheServerWouldReadOtherwiseIsRefused)
{
    // A whole request in the body: it must never run as one of its own.
    const QByteArray inner = "POST /tandor/users/get HTTP/1.1\r\nHost: x\r\nCookie: " + ann.cookie() + "\r\n\r\n";
    // The count includes Host and the last field, hence the 2 taken off: for 100 there are 98
    // fillers. The field that matters comes last, where a server that stops reading at its limit
    // would miss it.
    const auto withFields = [](int count, const QByteArray &last) {
        QByteArray head = "POST /tandor/time/get HTTP/1.1\r\nHost: x\r\n";
        for (int i = 0; i < count - 2; ++i)
            head += "a" + QByteArray::number(i) + ": b\r\n";
        return head + last + "\r\n";
    };
    const QByteArray length = "Content-Length: " + QByteArray::number(inner.size()) + "\r\n";
    const QByteArray pad = "X-Pad: " + QByteArray(8 * 1024, 'a') + "\r\n";
    const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\n";
    // At the most fields that the server reads, the body is one, and no JSON object.
    const Exchange most = exchange(withFields(100, length) + inner);
    EXPECT_EQ(most.statuses(), QList<int>{400});
    // The message shows that this 400 is about the body's content, not the framing, so the length
    // in the hundredth field was seen. With one field more it might be missed, and the inner
    // request would then stand as one of its own.
    EXPECT_TRUE(most.received.contains("no JSON object"));

    const struct
    {
        QByteArray request;
        QList<int> statuses;
    } cases[] = {
        {withFields(101, length) + inner, {431}},
        {withFields(101, "Cookie: " + ann.cookie() + "\r\n"), {431}},
        {"GET /tandor/time/get HTTP/1.1\r\n" + pad + "\r\n", {431}},
        {"GET /tandor/time/get?" + QByteArray(8 * 1024, 'a') + " HTTP/1.1\r\n\r\n", {414}},
        // The server would take these for a socket's handshake, and what follows for its frames.
        {"POST /quillo HTTP/1.1\r\n" + upgrade + length + "\r\n" + inner, {400}},
        {"GET /quillo HTTP/1.1\r\nUpgrade: websocket\r\nConnection: keep-alive\r\nConnection: Upgrade\r\n\r\n" + inner,
         {400}},
        {"GET /quillo HTTP/1.1\r\nUpgrade: websocket\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n" + inner,
         {400}},
    };
    for (const auto &[request, statuses] : cases) {
        const Exchange answer = exchange(request);
        // One status and no second: the request hidden behind the head was not run.
        EXPECT_EQ(answer.statuses(), statuses) << request.left(200).data();
        EXPECT_TRUE(answer.isClosed) << request.left(200).data();
    }
}

TEST_F(Limits, AnswersOnOneConnectionGoOutWholeAndInOrder)
{
    const QByteArray clip = randomBytes(600 * 1024);
    QDir(server.dataDir()).mkpath("content/laugh");
    QFile file(server.dataDir() + "/content/laugh/long.webm");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(clip) == clip.size());
    file.close();

    // A sign-in waits for its hash, which the next request must not overtake.
    const QByteArray signIn = toUtf8(
        {{"authType", "e"}, {"authAction", "signIn"}, {"authId", "ann@example.org"}, {"authToken", "wrong password"}});
    // Five requests in a single write, mixing a large file, a small one, a slow sign-in, a range
    // and a quick call, so that a later answer has every chance to be ready before an earlier one.
    const QByteArray requests = "GET /clips/long.webm HTTP/1.1\r\nHost: x\r\n\r\n"
                                "GET /art/table.svg HTTP/1.1\r\nHost: x\r\n\r\n"
                                "POST /tandor/user/connect HTTP/1.1\r\nHost: x\r\nContent-Length: "
        + QByteArray::number(signIn.size()) + "\r\n\r\n" + signIn
        + "GET /clips/long.webm HTTP/1.1\r\nHost: x\r\nRange: bytes=1000-\r\n\r\n"
          "GET /tandor/time/get HTTP/1.1\r\nHost: x\r\n\r\n";
    // Whole answers are cut out by their stated lengths, so bytes of one written into another
    // would shift all that follow and spoil the count or a body.
    const QList<Answer> answers = exchange(requests, {}, answered(5)).answers();
    ASSERT_EQ(answers.size(), 5);
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_TRUE(answers[0].body == clip);
    EXPECT_EQ(answers[1].status, 200);
    EXPECT_TRUE(answers[1].body.startsWith("<svg"));
    EXPECT_EQ(answers[2].status, 400);
    EXPECT_EQ(answers[3].status, 206);
    EXPECT_TRUE(answers[3].body == clip.mid(1000));
    EXPECT_EQ(answers[4].status, 200);
}

TEST_F(Limits, ASlowUploadIsCutOnlyWhenItFallsBelowASlowLinksRate)
{
    constexpr int PatienceSeconds = 2;
    ServerProcess impatient(ServerProcess::Video::Off, {"--patience", QString::number(PatienceSeconds)});
    // Sends at a steady rate until all is sent or an answer comes.
    const auto upload = [&](qsizetype size, int bytesPerSecond) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, impatient.port());
        EXPECT_TRUE(socket.waitForConnected());
        // JSON allows blanks after the object, so padding gives a body of any size that is still
        // valid. The text itself takes 20 bytes, so size must not be less.
        const QByteArray body = R"({"authId":"x@y.org"})" + QByteArray(size - 20, ' ');
        socket.write("POST /tandor/user/exists HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(size)
                     + "\r\n\r\n");
        QElapsedTimer clock;
        clock.start();
        qsizetype sent = 0;
        Exchange answer;
        while (answer.received.isEmpty() && socket.state() == QAbstractSocket::ConnectedState
               && clock.elapsed() < 20'000) {
            // The amount due follows from the time passed, so a late round catches up: at 40960
            // bytes a second, 20481 bytes are due after 500 ms. The added one sends a first byte
            // at once.
            const qsizetype due = qMin(size, qsizetype(clock.elapsed() * bytesPerSecond / 1000 + 1));
            socket.write(body.mid(sent, due - sent));
            sent = due;
            socket.waitForReadyRead(50);
            answer.received += socket.readAll();
        }
        while (answer.received.isEmpty() && socket.waitForReadyRead(5000))
            answer.received += socket.readAll();
        answer.seconds = double(clock.elapsed()) / 1000;
        return answer;
    };

    // Twice the patience at 40 KB a second, as a phone on the move may send a photo.
    const Exchange steady = upload(40 * 1024 * 2 * PatienceSeconds, 40 * 1024);
    EXPECT_EQ(steady.statuses(), QList<int>{200}) << steady.seconds;
    // A byte each second is well within the patience, so a rule that looked only for silence would
    // let this run for a quarter of an hour.
    const Exchange trickle = upload(1000, 1);
    EXPECT_EQ(trickle.statuses(), QList<int>{408});
    EXPECT_LT(trickle.seconds, 3 * PatienceSeconds);
}

TEST_F(Limits, ARequestThatEndsTheConnectionIsTheLastAnswered)
{
    const QByteArray time = "GET /tandor/time/get HTTP/1.1\r\nHost: x\r\n\r\n";
    const struct
    {
        QByteArray request;
        QList<int> statuses;
        bool isClosed;
    } cases[] = {
        {"GET /tandor/time/get HTTP/1.1\r\nConnection: close\r\n\r\n", {200}, true},
        {"GET /tandor/time/get HTTP/1.1\r\nConnection: Keep-Alive, Close\r\n\r\n", {200}, true},
        {"GET /tandor/time/get HTTP/1.0\r\n\r\n", {200}, true},
        {"GET /tandor/time/get HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", {200, 200}, false},
        {"GET /tandor/time/get HTTP/1.1\r\n\r\n", {200, 200}, false},
    };
    // HTTP/1.1 keeps a connection unless told to close it, and 1.0 closes it unless told to keep
    // it. "Close" counts in any case and anywhere in the list, even next to "Keep-Alive".
    for (const auto &[request, statuses, isClosed] : cases) {
        // As many answers are awaited as the row expects. A closing row is read to the end of the
        // connection, so an answer to the second request would be seen.
        const Exchange answer = exchange(request + time, {}, answered(int(statuses.size())));
        EXPECT_EQ(answer.statuses(), statuses) << request.data();
        EXPECT_EQ(answer.isClosed, isClosed) << request.data();
    }
}

TEST_F(Limits, AnExpectationOfContinueIsAnsweredBeforeTheBody)
{
    const QByteArray body = R"({"authId":"x@y.org"})";
    const QByteArray head = "POST /tandor/user/exists HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n";
    // The body goes out only after the 100 has come, since exchange holds its reply back until a
    // first whole answer is in.
    const Exchange accepted = exchange(head + "Content-Length: 20\r\n\r\n", body, answered(2));
    EXPECT_EQ(accepted.statuses(), QList<int>({100, 200}));
    // Too large a length gets its 413 in place of the 100, before any of the body is sent.
    const Exchange refused = exchange(head + "Content-Length: 99999999\r\n\r\n", body);
    EXPECT_EQ(refused.statuses(), QList<int>{413});
    EXPECT_TRUE(refused.isClosed);
}

// The proxy in front must take what the server takes, and no more.
TEST_F(Limits, TheHostingGuideSetsTheProxyToTheServersLimits)
{
    static const QRegularExpression limit(R"(client_max_body_size (\d+)m;)");
    const QString guide = QString::fromUtf8(readFile(sourcePath("docs/HOSTING.md")));
    QList<qint64> limits;
    for (const QRegularExpressionMatch &match : limit.globalMatch(guide))
        limits.append(match.captured(1).toLongLong() * 1024 * 1024);
    // The two limits are matched to the paths below by position, so their order in the guide
    // matters. With another count, the loop would read past the list or leave a limit unchecked.
    ASSERT_EQ(limits.size(), 2);
    const QString paths[] = {"/tandor/user/exists", "/bucket/contentugc/"};
    for (int i = 0; i < 2; ++i) {
        // Sends a head alone. A 100 means that the server would take a body of this length, and
        // value(0) gives 0 if no answer came at all.
        const auto expect = [&](qint64 length) {
            return exchange("POST " + paths[i].toLatin1()
                            + " HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\n"
                              "Content-Length: "
                            + QByteArray::number(length) + "\r\n\r\n")
                .statuses()
                .value(0);
        };
        // The exact limit must pass and a single byte more must fail, so the guide and the server
        // cannot drift apart unnoticed.
        EXPECT_EQ(expect(limits[i]), 100) << paths[i];
        EXPECT_EQ(expect(limits[i] + 1), 413) << paths[i];
    }
}

// Its bytes wait in its own connection for its share, so nothing of it piles up in the server.
TEST_F(Limits, ASocketThatFloodsIsSlowedWhileOthersAreServed)
{
    const Account bob = server.createAccount("bob");
    const Account cy = server.createAccount("cy");
    server.makeFriends(ann, bob);
    server.makeFriends(ann, cy);
    TestSocket flooder(server, ann), friendOfFlooder(server, bob, "bobs-own"), other(server, cy, "party");

    constexpr int frames = 50'000;
    // The channel alternates, so each frame is a move that the flooder's friends could be told of.
    for (int i = 0; i < frames; ++i)
        flooder.send("update", {{"channelId", i % 2 ? "c1" : "c0"}});
    // Asked right behind the flood: another account's request and, next, its own socket must get
    // their answers while the frames still wait.
    EXPECT_EQ(userSeenBy(cy, cy)["channelId"], "party");
    other.send("game", {{"still", "here"}});
    EXPECT_EQ(other.waitFor("game").size(), 1);
    EXPECT_LT(friendOfFlooder.take("status").size(), frames / 2) << "every move was announced";
}

} // namespace

// A client that sends on but never reads: a socket's pings each call for a pong, and a file's answer waits whole.
// The server takes no more of its bytes than its answers can wait for, and lets it go after the patience.
TEST_F(Limits, AClientThatReadsNothingHoldsLittleAndIsLetGo)
{
    constexpr int PatienceSeconds = 2;
    // A share large enough that the pings are held up by their unread pongs alone.
    ServerProcess impatient(ServerProcess::Video::Off,
                            {"--patience", QString::number(PatienceSeconds), "--budget", "1000"});
    const Account bob = impatient.createAccount("bob");
    QDir(impatient.dataDir()).mkpath("content/laugh");
    QFile file(impatient.dataDir() + "/content/laugh/long.webm");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(randomBytes(8 * 1024 * 1024)) > 0);
    file.close();

    QByteArray pings;
    // 0x89 is a ping, and 0xfd is the mask bit with 125, the most that a control frame may carry.
    // The size 6 has to be given, as the text would otherwise end at its first zero byte. All 2000
    // together come to 262000 bytes.
    for (int i = 0; i < 2000; ++i)
        pings += QByteArray("\x89\xfd\0\0\0\0", 6) + QByteArray(125, 'p');
    // With a frame of text in each write, which a rule of silence would take for a sign of life.
    const QByteArray text = R"({"action":"nothing","data":{}})";
    pings += QByteArray("\x81") + char(0x80 | text.size()) + QByteArray(4, 0) + text;
    const struct
    {
        const char *client;
        QByteArray start;
        QByteArray more;
    } clients[] = {
        {"pings", handshake(bob), pings},
        {"a file", "GET /clips/long.webm HTTP/1.1\r\nHost: x\r\n\r\n", {}},
    };
    constexpr qint64 MostBytes = 64 * 1024 * 1024;
    for (const auto &[client, start, more] : clients) {
        // A plain socket, since Qt's would read all that comes in order to tell that it closed.
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int smallBuffer = 4096;
        // Set before connecting, so that a small window is offered from the start. With a large
        // buffer the kernel would take in much of the answers on its own and hide that nobody
        // reads them.
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &smallBuffer, sizeof smallBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(impatient.port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ASSERT_EQ(::send(socket, start.constData(), size_t(start.size()), 0), start.size());
        QElapsedTimer clock;
        clock.start();
        qint64 written = 0;
        bool isClosed = false;
        while (!isClosed && written < MostBytes && clock.elapsed() < 20'000) {
            // A client with nothing to send must not wait for POLLOUT, which would be ready at
            // once and make the loop spin. POLLRDHUP reports the server's close without reading.
            pollfd events{socket, short(more.isEmpty() ? POLLRDHUP : POLLOUT | POLLRDHUP), 0};
            ::poll(&events, 1, 50);
            isClosed = (events.revents & (POLLERR | POLLHUP | POLLRDHUP)) != 0;
            if (!isClosed && (events.revents & POLLOUT)) {
                // A full buffer gives EAGAIN instead of blocking and is no sign of a close.
                // Without MSG_NOSIGNAL, writing to a closed connection would end the test program
                // with a signal.
                const ssize_t sent = ::send(socket, more.constData(), size_t(more.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
                isClosed = sent < 0 && errno != EAGAIN;
                written += qMax(ssize_t(0), sent);
            }
        }
        ::close(socket);
        // The loop would allow 64 MiB, so a server that takes bytes without end fails here by
        // amount. What was written includes what the kernel's buffers hold.
        EXPECT_LT(written, 16 * 1024 * 1024) << client;
        EXPECT_TRUE(isClosed) << client;
        EXPECT_LT(clock.elapsed(), 4 * PatienceSeconds * 1000) << client;
    }
}
