// What one hostile client costs everybody else on the backend: a sign-in behind 300 sign-ups, others' answers behind
// one socket's 100,000 frames, and a calm player's worst answers beside each of six attacks: pings and answers left
// unread, the look-up of an address book in a loop, one account on 40 sockets, 50 flooding accounts, and one account
// writing to the disk. The figures are the others' waits, and the server's memory.

#include "bench/Require.h"
#include "support/ServerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <list>
#include <thread>

namespace {

using Account = ServerProcess::Account;

QByteArray request(const QString &endpoint, const Json &body, const QByteArray &headers = {})
{
    const QByteArray bytes = toUtf8(body);
    return "POST /tandor/" + endpoint.toUtf8() + " HTTP/1.1\r\nHost: x\r\n" + headers
        + "Content-Length: " + QByteArray::number(bytes.size()) + "\r\n\r\n" + bytes;
}

Json signUpBody(const QString &email)
{
    return {{"authType", "e"}, {"authId", email}, {"authToken", "password of " + email}, {"authAction", "signUp"}};
}

QByteArray from(int source)
{
    return "X-Real-IP: 10.0." + QByteArray::number(source / 250) + '.' + QByteArray::number(source % 250) + "\r\n";
}

/// Signs up from a source of its own, so that no source signs up more than a person would.
Account newAccount(ServerProcess &server, int number)
{
    Account account;
    account.email = QString("player%1@example.org").arg(number);
    account.password = "password of " + account.email;
    const auto answer = server.http("POST", "/tandor/user/connect", {from(10'000 + number).trimmed()},
                                    toUtf8(signUpBody(account.email)));
    const Json user = parseJson(answer.body)["data"];
    require(testing::AssertionResult(user.contains("session")) << answer.body.data());
    account.userId = user["userId"].get<QString>();
    account.session = user["session"].get<QString>();
    server.call(account, "user/set", {{"username", QString("player%1").arg(number)}, {"name", "Player"}, {"age", 30}});
    return account;
}

double msOf(const std::function<void()> &action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    return double(clock.nsecsElapsed()) / 1e6;
}

double peakMb(ServerProcess &server)
{
    QFile status(QString("/proc/%1/status").arg(server.processId()));
    require(testing::AssertionResult(status.open(QIODevice::ReadOnly)) << "no status of the server");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

Json signInBehindSignUps(int signUps, bool isFromOneSource)
{
    ServerProcess server(ServerProcess::Video::Off, {"--proxy", "127.0.0.1"});
    const Account ann = newAccount(server, 0);
    const QByteArray signIn = toUtf8({{"authType", "e"},
                                      {"authId", ann.email},
                                      {"authToken", "password of " + ann.email},
                                      {"authAction", "signIn"}});

    std::list<QTcpSocket> clients;
    for (int i = 0; i < signUps; ++i) {
        QTcpSocket &client = clients.emplace_back();
        client.connectToHost(QHostAddress::LocalHost, server.port());
        require(testing::AssertionResult(client.waitForConnected()) << "no connection");
    }
    int number = 0;
    for (QTcpSocket &client : clients) {
        ++number;
        client.write(request("user/connect", signUpBody(QString("flood%1@example.org").arg(number)),
                             from(isFromOneSource ? 1 : number)));
        client.waitForBytesWritten();
    }
    bool isIn = false;
    const double signInMs = msOf([&] {
        const auto answer = server.http("POST", "/tandor/user/connect", {"X-Real-IP: 192.0.2.1"}, signIn);
        isIn = parseJson(answer.body)["r"] == "s";
    });
    require(testing::AssertionResult(isIn) << "the sign-in failed");

    int accepted = 0;
    for (QTcpSocket &client : clients) {
        QByteArray answer;
        while (!answer.contains("\"r\":") && client.waitForReadyRead(60'000))
            answer += client.readAll();
        accepted += answer.contains("\"r\":\"s\"") ? 1 : 0;
    }
    return {{"signInMs", std::round(signInMs)},
            {"signUpsAccepted", accepted},
            {"serverPeakMb", std::round(peakMb(server))}};
}

QByteArray handshake(const Account &account, int source = 0)
{
    return "GET /quillo HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
           "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n"
        + from(source) + "Cookie: " + account.cookie() + "\r\n\r\n";
}

/// A text frame as a client sends it, masked with a key of zeros.
QByteArray frame(const Json &message)
{
    const QByteArray text = toUtf8(message);
    return QByteArray("\x81") + char(0x80 | text.size()) + QByteArray(4, 0) + text;
}

/// Opens an app's socket on this thread, and joins a channel.
std::unique_ptr<QTcpSocket> openSocket(const ServerProcess &server, const Account &account, const QString &channelId,
                                       int source = 0)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, server.port());
    require(testing::AssertionResult(socket->waitForConnected()) << "no connection for the socket");
    socket->write(handshake(account, source));
    QByteArray answer;
    while (!answer.contains("\r\n\r\n") && socket->waitForReadyRead(10'000))
        answer += socket->readAll();
    require(testing::AssertionResult(answer.startsWith("HTTP/1.1 101")) << answer.data());
    socket->write(frame({{"action", "update"}, {"data", {{"channelId", channelId}, {"userId", account.userId}}}}));
    socket->waitForBytesWritten();
    return socket;
}

// How fast a table's game frames reach its other players while 200 apps of 50 other accounts sit at tables of their
// own: a frame's cost must not grow with everybody else on the server.
Json relayedFrames(int frames)
{
    ServerProcess server(ServerProcess::Video::Off, {"--proxy", "127.0.0.1", "--budget", "1000"});
    std::vector<Account> players;
    players.reserve(6);
    for (int i = 0; i < 6; ++i)
        players.push_back(newAccount(server, 100 + i));
    std::vector<std::unique_ptr<QTcpSocket>> others;
    for (int i = 0; i < 50; ++i) {
        const Account other = newAccount(server, 200 + i);
        for (int j = 0; j < 4; ++j)
            others.push_back(openSocket(server, other, QString("elsewhere%1").arg(i), 200 + i));
    }

    std::atomic<int> readersReady = 0;
    std::atomic<qint64> lastArrivalMs = -1;
    std::atomic<int> fewestArrived = 0;
    QElapsedTimer clock;
    std::thread readers([&] {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (std::size_t i = 1; i < players.size(); ++i)
            sockets.push_back(openSocket(server, players[i], "table", 100 + int(i)));
        readersReady = 1;
        std::vector<int> arrived(sockets.size(), 0);
        QElapsedTimer patience;
        patience.start();
        while (std::ranges::min(arrived) < frames && patience.elapsed() < 60'000) {
            for (std::size_t i = 0; i < sockets.size(); ++i) {
                if (sockets[i]->bytesAvailable() > 0 || sockets[i]->waitForReadyRead(1))
                    arrived[i] += int(sockets[i]->readAll().count("\"game\""));
            }
        }
        fewestArrived = std::ranges::min(arrived);
        if (fewestArrived >= frames)
            lastArrivalMs = clock.elapsed();
    });
    while (readersReady == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::unique_ptr<QTcpSocket> sender = openSocket(server, players[0], "table", 100);
    // The others' joins are in before the first frame.
    sender->write(frame({{"action", "ping"}, {"data", Json::object()}}));
    while (sender->waitForReadyRead(1000) && !sender->readAll().contains("ping")) {}
    clock.start();
    // As an app sends, a few hundred ahead of its own copies, which come back to it like the others'.
    int echoed = 0;
    for (int i = 0; i < frames; ++i) {
        sender->write(frame({{"action", "game"}, {"data", {{"n", i}}}}));
        while (i - echoed > 200 && sender->waitForReadyRead(1000))
            echoed += int(sender->readAll().count("\"game\""));
    }
    while (sender->bytesToWrite() > 0 && sender->waitForBytesWritten(1000)) {}
    while (lastArrivalMs < 0 && clock.elapsed() < 60'000) {
        sender->waitForReadyRead(10);
        sender->readAll();
    }
    readers.join();
    return {{"frames", frames},
            {"fewestArrived", fewestArrived.load()},
            {"framesPerSecond", lastArrivalMs <= 0 ? Json() : Json(std::round(frames * 1000.0 / lastArrivalMs))},
            {"serverPeakMb", std::round(peakMb(server))}};
}

Json answersBehindFlood(int frames)
{
    ServerProcess server(ServerProcess::Video::Off, {"--proxy", "127.0.0.1"});
    const Account flooder = newAccount(server, 0);
    const Account asker = newAccount(server, 1);
    std::vector<Account> friends;
    for (int i = 0; i < 30; ++i) {
        friends.push_back(newAccount(server, 2 + i));
        server.makeFriends(flooder, friends.back());
    }
    int unanswered = 0;
    const auto userGetMs = [&] {
        return msOf([&] {
            const Json answer = server.call(asker, "user/get", {{"userId", flooder.userId}});
            unanswered += answer["r"] == "s" ? 0 : 1;
        });
    };
    std::vector<double> before;
    for (int i = 0; i < 50; ++i)
        before.push_back(userGetMs());

    // The friends read all that comes, as apps do, on a thread of their own.
    std::atomic<bool> isOver = false;
    std::thread readers([&] {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (std::size_t i = 0; i < friends.size(); ++i)
            sockets.push_back(openSocket(server, friends[i], QString("f%1").arg(i)));
        while (!isOver) {
            for (const auto &socket : sockets) {
                if (socket->bytesAvailable() > 0 || socket->waitForReadyRead(0))
                    socket->readAll();
            }
        }
    });

    std::atomic<int> written = 0;
    std::atomic<bool> isFloodOver = false;
    QElapsedTimer floodClock;
    floodClock.start();
    std::atomic<qint64> floodMs = 0;
    std::atomic<qint64> closedMs = -1;
    std::thread flood([&] {
        const std::unique_ptr<QTcpSocket> socket = openSocket(server, flooder, "c0");
        for (int i = 0; i < frames && socket->state() == QAbstractSocket::ConnectedState; ++i) {
            socket->write(frame({{"action", "update"}, {"data", {{"channelId", i % 2 ? "c1" : "c0"}}}}));
            if (socket->bytesToWrite() > 64 * 1024)
                socket->waitForBytesWritten(1000);
            socket->readAll();
            written = i + 1;
        }
        while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(1000)) {}
        floodMs = floodClock.elapsed();
        // Until the server closes it, or for as long as an app would stay.
        while (socket->state() == QAbstractSocket::ConnectedState && floodClock.elapsed() < 30'000) {
            socket->waitForReadyRead(100);
            socket->readAll();
        }
        if (socket->state() != QAbstractSocket::ConnectedState)
            closedMs = floodClock.elapsed();
        isFloodOver = true;
    });

    // For the first ten seconds of the flood, or until its socket closes.
    std::vector<double> during;
    while (!isFloodOver && floodClock.elapsed() < 10'000)
        during.push_back(userGetMs());
    flood.join();
    std::vector<double> after;
    for (int i = 0; i < 50; ++i)
        after.push_back(userGetMs());
    isOver = true;
    readers.join();

    return {
        {"userGetMsBefore", std::round(median(before) * 10) / 10},
        {"userGetMedianMsDuring", std::round(median(during) * 10) / 10},
        {"userGetWorstMsDuring", std::round(std::ranges::max(during))},
        {"userGetMsAfter", std::round(median(after) * 10) / 10},
        {"userGetsUnanswered", unanswered},
        {"framesSent", written.load()},
        {"floodSeconds", std::round(double(floodMs) / 100) / 10},
        {"socketClosedAfterSeconds", closedMs < 0 ? Json() : Json(std::round(double(closedMs) / 100) / 10)},
    };
}

/// A client's plain socket, which reads only what it is told to: Qt's reads all that comes.
class RawClient
{
public:
    RawClient(quint16 port, bool readsNothing)
        : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
    {
        if (readsNothing) {
            const int small = 4096;
            setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(_socket, reinterpret_cast<sockaddr *>(&address), sizeof address);
        pollfd events{_socket, POLLOUT, 0};
        ::poll(&events, 1, 5000);
    }
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;
    ~RawClient() { ::close(_socket); }

    /// Whatever the system takes of the bytes without waiting; false once the server has closed.
    bool send(QByteArray &pending)
    {
        const ssize_t sent = ::send(_socket, pending.constData(), size_t(pending.size()), MSG_NOSIGNAL);
        if (sent > 0)
            pending.remove(0, sent);
        return sent >= 0 || errno == EAGAIN;
    }
    /// Waits until the socket can take more, or for `ms`.
    void waitToSend(int ms)
    {
        pollfd events{_socket, POLLOUT, 0};
        ::poll(&events, 1, ms);
    }
    bool drain()
    {
        char bytes[65536];
        ssize_t read = 0;
        while ((read = ::recv(_socket, bytes, sizeof bytes, 0)) > 0) {}
        return read != 0;
    }

private:
    int _socket;
};

double rssMb(qint64 processId)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

/// A player who only plays: their socket's ping and their calls are what every attack must leave quick.
struct CalmPlayer
{
    CalmPlayer(ServerProcess &server, int number)
        : server(server)
        , account(newAccount(server, number))
        , socket(openSocket(server, account, "calm", 9'999))
    {
    }

    double pingMs()
    {
        return msOf([&] {
            socket->write(frame({{"action", "ping"}, {"data", Json::object()}}));
            QByteArray answer;
            while (!answer.contains("\"ping\"") && socket->waitForReadyRead(10'000))
                answer += socket->readAll();
            require(testing::AssertionResult(answer.contains("\"ping\"")) << "the calm player's ping went unanswered");
        });
    }

    double callMs()
    {
        return msOf([&] {
            const auto answer
                = server.http("POST", "/tandor/user/get", {"Cookie: " + account.cookie(), from(9'999).trimmed()},
                              toUtf8({{"userId", account.userId}}));
            require(testing::AssertionResult(answer.status == 200)
                    << "the calm player's call failed: " << answer.body.data());
        });
    }

    ServerProcess &server;
    const Account account;
    std::unique_ptr<QTcpSocket> socket;
};

using Attack = std::function<void(const std::atomic<bool> &isOver)>;

/// The calm player's worst answers, and the server's largest memory, while the attack goes on.
Json beside(ServerProcess &server, CalmPlayer &calm, const Attack &attack, int seconds = 10)
{
    std::atomic<bool> isOver = false;
    std::atomic<double> peakMb = rssMb(server.processId());
    std::thread sampler([&] {
        while (!isOver) {
            peakMb = std::max(peakMb.load(), rssMb(server.processId()));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::thread attacker([&] { attack(isOver); });
    std::vector<double> pings;
    std::vector<double> calls;
    QElapsedTimer clock;
    clock.start();
    const auto stop = [&] {
        isOver = true;
        attacker.join();
        sampler.join();
    };
    try {
        while (clock.elapsed() < seconds * 1000) {
            pings.push_back(calm.pingMs());
            calls.push_back(calm.callMs());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    } catch (...) {
        stop();
        throw;
    }
    stop();
    return {
        {"worstPingMs", std::round(std::ranges::max(pings))},
        {"worstCallMs", std::round(std::ranges::max(calls))},
        {"medianCallMs", std::round(median(calls) * 10) / 10},
        {"serverPeakMb", std::round(peakMb.load())},
    };
}

/// Each socket floods with frames from the list in turn, reading all that comes, until the attack is over or the
/// server has closed them all. Gives the number of sockets closed.
int flood(quint16 port, const std::vector<QByteArray> &handshakes, const QByteArrayList &frames,
          const std::atomic<bool> &isOver)
{
    std::vector<std::unique_ptr<RawClient>> clients;
    std::vector<QByteArray> pending;
    for (const QByteArray &start : handshakes) {
        clients.push_back(std::make_unique<RawClient>(port, false));
        pending.push_back(start);
    }
    QByteArray burst;
    for (int i = 0; i < 200; ++i)
        burst += frames[i % frames.size()];
    std::vector<bool> isOpen(clients.size(), true);
    while (!isOver && std::ranges::find(isOpen, true) != isOpen.end()) {
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (!isOpen[i])
                continue;
            if (pending[i].isEmpty())
                pending[i] = burst;
            isOpen[i] = clients[i]->send(pending[i]) && clients[i]->drain();
        }
        clients.front()->waitToSend(1);
    }
    return int(std::ranges::count(isOpen, false));
}

QByteArray updateFrame(const char *channelId)
{
    return frame({{"action", "update"}, {"data", {{"channelId", channelId}}}});
}

/// A server of its own for each attack, so that none sees the memory of another.
struct Arena
{
    Arena()
        : server(ServerProcess::Video::Off, {"--proxy", "127.0.0.1", "--patience", "5"})
        , calm(server, 0)
        , attacker(newAccount(server, 1))
        , victim(newAccount(server, 2))
    {
        server.makeFriends(attacker, victim);
    }

    ServerProcess server;
    CalmPlayer calm;
    const Account attacker;
    const Account victim;
};

Json attacks()
{
    Json figures;
    auto arena = std::make_unique<Arena>();
    figures["quiet"] = beside(
        arena->server, arena->calm, [](const std::atomic<bool> &) {}, 3);

    arena = std::make_unique<Arena>();
    QByteArray pings;
    for (int i = 0; i < 2000; ++i)
        pings += QByteArray("\x89\xfd\0\0\0\0", 6) + QByteArray(125, 'p');
    pings += frame({{"action", "nothing"}, {"data", Json::object()}});
    figures["pingsUnreadOn20Sockets"] = beside(arena->server, arena->calm, [&](const std::atomic<bool> &isOver) {
        std::vector<std::unique_ptr<RawClient>> clients;
        std::vector<QByteArray> pending;
        for (int i = 0; i < 20; ++i) {
            clients.push_back(std::make_unique<RawClient>(arena->server.port(), true));
            pending.push_back(handshake(arena->attacker, 1));
        }
        while (!isOver) {
            for (std::size_t i = 0; i < clients.size(); ++i) {
                if (pending[i].isEmpty())
                    pending[i] = pings;
                clients[i]->send(pending[i]);
            }
            clients.front()->waitToSend(1);
        }
    });

    arena = std::make_unique<Arena>();
    QDir(arena->server.dataDir()).mkpath("content/laugh");
    QFile clip(arena->server.dataDir() + "/content/laugh/long.webm");
    require(testing::AssertionResult(clip.open(QIODevice::WriteOnly) && clip.write(QByteArray(8 << 20, 'c')) > 0)
            << "no clip");
    clip.close();
    figures["answersUnreadBy200Clients"] = beside(arena->server, arena->calm, [&](const std::atomic<bool> &isOver) {
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < 200; ++i) {
            clients.push_back(std::make_unique<RawClient>(arena->server.port(), true));
            QByteArray get = "GET /clips/long.webm HTTP/1.1\r\nHost: x\r\n" + from(2) + "\r\n";
            clients.back()->send(get);
        }
        while (!isOver)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });

    arena = std::make_unique<Arena>();
    QStringList numbers;
    for (int i = 0; i < 5000; ++i)
        numbers.append(QString("+1 555 %1").arg(i, 7, 10, QChar('0')));
    const QByteArray lookUp = toUtf8({{"phones", Json(numbers)}});
    std::atomic<int> lookUpsRefused = 0;
    figures["lookUpLoopOn2Connections"] = beside(arena->server, arena->calm, [&](const std::atomic<bool> &isOver) {
        const auto loop = [&] {
            while (!isOver) {
                const auto answer
                    = arena->server.http("POST", "/tandor/contacts/users",
                                         {"Cookie: " + arena->attacker.cookie(), from(3).trimmed()}, lookUp);
                lookUpsRefused += answer.status == 429 ? 1 : 0;
            }
        };
        std::thread second(loop);
        loop();
        second.join();
    });
    figures["lookUpLoopOn2Connections"]["refused"] = lookUpsRefused.load();

    arena = std::make_unique<Arena>();
    std::vector<QByteArray> fortySockets;
    for (int signIn = 0; signIn < 10; ++signIn) {
        const Account again = arena->server.signInAgain(arena->attacker);
        for (int socket = 0; socket < 4; ++socket)
            fortySockets.push_back(handshake(again, 4));
    }
    std::atomic<int> closed = 0;
    figures["oneAccountOn40Sockets"] = beside(arena->server, arena->calm, [&](const std::atomic<bool> &isOver) {
        closed = flood(arena->server.port(), fortySockets, {updateFrame("f0"), updateFrame("f1")}, isOver);
    });
    figures["oneAccountOn40Sockets"]["socketsClosed"] = closed.load();

    arena = std::make_unique<Arena>();
    std::vector<QByteArray> fiftyAccounts;
    for (int i = 0; i < 50; ++i)
        fiftyAccounts.push_back(handshake(newAccount(arena->server, 100 + i), 100 + i));
    figures["fiftyFloodingAccounts"] = beside(arena->server, arena->calm, [&](const std::atomic<bool> &isOver) {
        closed = flood(arena->server.port(), fiftyAccounts, {updateFrame("g0"), updateFrame("g1")}, isOver);
    });
    figures["fiftyFloodingAccounts"]["socketsClosed"] = closed.load();

    arena = std::make_unique<Arena>();
    const auto storedMb = [&] {
        qint64 bytes = 0;
        for (const char *name : {"zib.sqlite", "zib.sqlite-wal"})
            bytes += QFileInfo(arena->server.dataDir() + "/" + QString(name)).size();
        return double(bytes) / (1 << 20);
    };
    const double storedBefore = storedMb();
    std::atomic<int> stored = 0;
    const QByteArray message = toUtf8({{"toUserId", arena->victim.userId}, {"message", QString(10'000, 'm')}});
    figures["diskWriterOn8Connections"] = beside(
        arena->server, arena->calm,
        [&](const std::atomic<bool> &isOver) {
            std::vector<std::thread> writers;
            for (int i = 0; i < 8; ++i) {
                writers.emplace_back([&] {
                    while (!isOver) {
                        const auto answer
                            = arena->server.http("POST", "/tandor/message/send",
                                                 {"Cookie: " + arena->attacker.cookie(), from(5).trimmed()}, message);
                        stored += answer.status == 200 ? 1 : 0;
                    }
                });
            }
            for (std::thread &writer : writers)
                writer.join();
        },
        20);
    figures["diskWriterOn8Connections"]["messagesStored"] = stored.load();
    figures["diskWriterOn8Connections"]["storedMbMore"] = std::round((storedMb() - storedBefore) * 10) / 10;
    return figures;
}

} // namespace

int main(int argc, char **argv)
try {
    const QCoreApplication application(argc, argv);
    Json figures;
    if (application.arguments().contains("--relay-only")) {
        std::cout << Json{{"relayedGameFramesBeside200Sockets", relayedFrames(20'000)}} << std::endl;
        return 0;
    }
    figures["calmPlayerBesideEachAttack"] = attacks();
    std::cerr << figures << std::endl;
    figures["signInBehind300SignUpsFromOneSource"] = signInBehindSignUps(300, true);
    std::cerr << figures << std::endl;
    figures["signInBehind300SignUpsFrom300Sources"] = signInBehindSignUps(300, false);
    std::cerr << figures << std::endl;
    figures["answersBehind100000Frames"] = answersBehindFlood(100'000);
    std::cerr << figures << std::endl;
    figures["relayedGameFramesBeside200Sockets"] = relayedFrames(20'000);
    std::cout << figures << std::endl;
} catch (const std::exception &error) {
    std::cerr << "The benchmark stopped: " << error.what() << std::endl;
    return 1;
}
