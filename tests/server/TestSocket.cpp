/*
 * Plays a client that files the data of incoming frames by action. Sending returns at once, so
 * tests synchronise by a ping round trip: joining, leaving and taking frames all go through it.
 */
#include "TestSocket.h"

TestSocket::TestSocket(const ServerProcess &server, const Account &account, const QString &channelId)
    : _userId(account.userId)
{
    connect(this, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        const Json frame = parseJson(text);
        // Pushing onto a fresh null value turns it into an array, so several frames of one action
        // stay in order of arrival.
        _received[frame.at("action").get<QString>()].push_back(frame.at("data"));
    });
    QNetworkRequest request(QUrl(server.config()["URL_WEBSOCKET_QUILLO"].get<QString>()));
    request.setRawHeader("Cookie", account.cookie());
    open(request);
    EXPECT_TRUE(waitUntil([this] { return isOpen() || state() == QAbstractSocket::UnconnectedState; }));
    if (isOpen())
        join(channelId);
}

TestSocket::~TestSocket()
{
    // The base class is destroyed after _received, so none of its late signals may still reach the
    // lambda.
    disconnect(this);
}

void TestSocket::send(const QString &action, Json data)
{
    data.emplace("userId", _userId);
    sendTextMessage(toText({{"action", action}, {"data", data}}));
    flush();
}

void TestSocket::join(const QString &channelId)
{
    send("update", {{"channelId", channelId}});
    settle();
}

void TestSocket::leave()
{
    send("status", {{"state", "leaveChannel"}});
    settle();
}

void TestSocket::settle()
{
    // An old answer would end the wait before the new ping is answered.
    _received.remove("ping");
    send("ping", {{"interval", 60}});
    EXPECT_TRUE(waitUntil([this] { return _received.contains("ping") || !isOpen(); }) && isOpen());
}

Json TestSocket::take(const QString &action)
{
    settle();
    return _received.contains(action) ? _received.take(action) : Json::array();
}

Json TestSocket::waitFor(const QString &action)
{
    EXPECT_TRUE(waitUntil([&] { return _received.contains(action); }));
    return take(action);
}
