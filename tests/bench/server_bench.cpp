// What one hostile client costs everybody else on the backend: a sign-in behind 300 sign-ups, and others' answers
// behind one socket's 100,000 frames. The figures are the others' waits, and the server's memory.

#include "bench/Require.h"
#include "support/ServerProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>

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

QByteArray handshake(const Account &account)
{
    return "GET /quillo HTTP/1.1\r\nHost: x\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
           "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nCookie: "
        + account.cookie() + "\r\n\r\n";
}

/// A text frame as a client sends it, masked with a key of zeros.
QByteArray frame(const Json &message)
{
    const QByteArray text = toUtf8(message);
    return QByteArray("\x81") + char(0x80 | text.size()) + QByteArray(4, 0) + text;
}

/// Opens an app's socket on this thread, and joins a channel.
std::unique_ptr<QTcpSocket> openSocket(const ServerProcess &server, const Account &account, const QString &channelId)
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, server.port());
    require(testing::AssertionResult(socket->waitForConnected()) << "no connection for the socket");
    socket->write(handshake(account));
    QByteArray answer;
    while (!answer.contains("\r\n\r\n") && socket->waitForReadyRead(10'000))
        answer += socket->readAll();
    require(testing::AssertionResult(answer.startsWith("HTTP/1.1 101")) << answer.data());
    socket->write(frame({{"action", "update"}, {"data", {{"channelId", channelId}, {"userId", account.userId}}}}));
    socket->waitForBytesWritten();
    return socket;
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

} // namespace

int main(int argc, char **argv)
try {
    const QCoreApplication application(argc, argv);
    Json figures;
    figures["signInBehind300SignUpsFromOneSource"] = signInBehindSignUps(300, true);
    std::cerr << figures << std::endl;
    figures["signInBehind300SignUpsFrom300Sources"] = signInBehindSignUps(300, false);
    std::cerr << figures << std::endl;
    figures["answersBehind100000Frames"] = answersBehindFlood(100'000);
    std::cout << figures << std::endl;
} catch (const std::exception &error) {
    std::cerr << "The benchmark stopped: " << error.what() << std::endl;
    return 1;
}
