#include "TestSocket.h"
#include "support/fuzz/Fuzzer.h"

#include <QTcpSocket>

namespace {

class BadInput : public ServerTest
{
protected:
    // What is sent here matters, not how often: no share of the server stops it before an endpoint reads it.
    BadInput()
        : ServerTest({"--budget", "1000"})
    {
    }

    // Whatever was sent, the server goes on serving, and no statement of its database has failed.
    void TearDown() override
    {
        EXPECT_EQ(userSeenBy(ann, ann)["userId"], Json(ann.userId)) << server.log();
        EXPECT_FALSE(server.log().contains("[Database]")) << server.log();
    }

    void sendAndHangUp(const QByteArray &bytes)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        ASSERT_TRUE(socket.waitForConnected());
        socket.write(bytes);
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten()) {}
    }

    const Account ann = server.createAccount("ann");
};

TEST_F(BadInput, ABadBodyOrPathGetsAFailureEnvelope)
{
    QByteArray wide = "{";
    for (int i = 0; i < 80'000; ++i)
        wide += '"' + QByteArray::number(i) + "\":0,";
    const QByteArrayList bodies = {"{",
                                   "[]",
                                   "null",
                                   "\xff\xfe",
                                   R"({"a": "\ud800"})",
                                   R"({"a": 1e999})",
                                   "{\"a\":" + QByteArray(200'000, '[') + QByteArray(200'000, ']') + ",\"b\":0}",
                                   wide + "\"\":0}",
                                   "{\"a\":\"" + QByteArray(2'000'000, 'x') + "\"}"};
    for (const QByteArray &body : bodies)
        EXPECT_EQ(parseJson(server.http("POST", "/tandor/user/exists", {}, body).body)["r"], "e")
            << body.left(20).data();
    for (const char *path : {"/tandor/nothing", "/tandor/", "/quillo", "/nothing"})
        EXPECT_EQ(parseJson(server.http("GET", path).body)["r"], "e") << path;
    EXPECT_EQ(server.http("GET", "/quillo", {"Upgrade: websocket", "Cookie: " + ann.cookie()}).status, 404);
    EXPECT_EQ(server.http("POST", "/tandor/user/exists", {}, QByteArray(12'000'000, ' ')).status, 413);
}

TEST_F(BadInput, HangingUpBeforeTheAnswerHarmsNobody)
{
    const QByteArray body = toUtf8(
        {{"authType", "e"}, {"authId", "gone@example.org"}, {"authToken", "long enough"}, {"authAction", "signUp"}});
    for (int i = 0; i < 3; ++i)
        sendAndHangUp("POST /tandor/user/connect HTTP/1.1\r\nHost: x\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Its hash waits behind theirs.
    server.createAccount("bob");
}

TEST_F(BadInput, ABadFrameIsDroppedAndAnOversizedOneClosesOnlyItsSocket)
{
    TestSocket sender(server, ann, "party"), other(server, server.createAccount("bob"), "party");
    for (const QString &text :
         QStringList{"", "{", "[]", R"({"action": 1, "data": {}})", R"({"action": "game"})",
                     R"({"action": "game", "data": {"a":)" + QString(9000, '[') + QString(9000, ']') + "}}"})
        sender.sendTextMessage(text);
    sender.sendBinaryMessage(R"({"action": "game", "data": {}})");
    sender.settle();

    sender.send("game", {{"filler", QString(100'000, 'x')}});
    EXPECT_TRUE(waitUntil([&] { return !sender.isOpen(); }));
    EXPECT_TRUE(other.take("game").empty());
}

TEST_F(BadInput, FuzzedCallsAndFramesAreAllAnswered)
{
    // An endpoint, then the keys that it reads.
    const QStringList endpoints = {"user/connect authType authAction authId authToken attemptId",
                                   "user/exists authId username",
                                   "password/forgot authId",
                                   "email/request authId",
                                   "email/verify authId emailCode attemptId",
                                   "phone/auth phone",
                                   "phone/set phone",
                                   "phone/verify phoneCode",
                                   "user/get userId",
                                   "users/get search",
                                   "users/connected/get",
                                   "user/set username",
                                   "user/set userId name age ageTimeStamp",
                                   "user/set urlPhoto",
                                   "contacts/set contacts",
                                   "notification/add type token",
                                   "notification/remove arn",
                                   "friend/invite invitedUserId",
                                   "invite/set invitingUserId isAcceptInvite",
                                   "invites/get",
                                   "friends/get",
                                   "friend/remove friendUserId",
                                   "block/add blockUserId",
                                   "block/remove blockUserId",
                                   "blocks/get",
                                   "user/wave wavedUserId",
                                   "message/send toUserId message clientId",
                                   "messages/get fromUserId",
                                   "channel/new",
                                   "channel/get userId",
                                   "channelfilteruser/add channelFilter",
                                   "channelfilteruser/get",
                                   "rooms/get roomFilter",
                                   "room/get roomId",
                                   "channels/get/ channelFilter",
                                   "events/get eventFilter",
                                   "channelevents/subscribe channelIds",
                                   "channelevents/unsubscribe",
                                   "content/get contentId",
                                   "content/new bucket extension",
                                   "config/get os",
                                   "time/get",
                                   "password/reset authId emailCode"};
    const QStringList actions = {"game", "playerState", "quit", "update", "status", "invite", "chat"};

    const QList<Account> accounts = {ann, server.createAccount("bob")};
    server.joinClub(ann);
    const QString tableId
        = pluck(get(ann, "channels/get/", {{"channelFilter", "vorenta"}})["channels"], "channelId")[0];
    TestSocket sockets[] = {{server, accounts[0]}, {server, accounts[1]}};
    Fuzzer fuzzer({ann.userId,
                   accounts[1].userId,
                   ann.email,
                   tableId,
                   "",
                   "e",
                   "p",
                   "signUp",
                   "15550100",
                   "vorenta",
                   "cafe",
                   "laugh",
                   "contentugc",
                   "jpg",
                   "leaveChannel",
                   "'; DROP TABLE users; --",
                   "../..",
                   "%1 ? :a",
                   QString(QChar(0)),
                   "ß\u202e😀",
                   QString(12'000, 'x')});

    for (int round = 0; round < Fuzzer::rounds(3000); ++round) {
        QStringList keys = fuzzer.pick(endpoints).split(' ');
        const QString path = "/tandor/" + keys.takeFirst();
        QByteArray body = toUtf8(fuzzer.object(keys));
        if (fuzzer.below(10) == 0)
            body = fuzzer.damage(body);
        const auto answer = server.http("POST", path, {"Cookie: " + fuzzer.pick(accounts).cookie()}, body);
        ASSERT_TRUE(answer.status != 0 && answer.status < 500 && parseJson(answer.body).contains("r"))
            << "round " << round << ": " << path << " " << body.left(300).data() << "\n"
            << server.log();

        Json data = fuzzer.object({"state", "channelId"});
        TestSocket &socket = sockets[fuzzer.below(2)];
        if (toUtf8(data).size() < 60'000)
            socket.send(fuzzer.pick(actions), data);
        if (round % 100 == 0) {
            for (TestSocket &each : sockets)
                each.take("game");
        }
    }
}

// Each endpoint takes the keys that it reads, each in its shape, and refuses anything else before it stores a thing.
TEST_F(BadInput, AnEndpointRefusesAKeyThatItDoesNotReadOrInAnotherShape)
{
    const Account bob = server.createAccount("bob");
    const QString bobId = bob.userId;
    const auto with = [](Json body, const char *key, const Json &value) {
        body[key] = value;
        return body;
    };
    struct Case
    {
        const char *endpoint;
        Json body;
        const char *fault;
    };
    const Json message = {{"toUserId", bobId}, {"message", "hi"}};
    const Json contacts = {{"contacts", Json::array({{{"n", "Bob"}, {"p", "15550100"}}})}};
    const QList<Case> cases = {
        {"message/send", with(message, "evil", 1), "unknown key: evil"},
        {"message/send", {{"toUserId", bobId}}, "missing key: message"},
        {"message/send", with(message, "message", 5), "message must be a text"},
        {"friend/invite", {{"invitedUserId", bobId}, {"evil", 1}}, "unknown key: evil"},
        {"block/add", {{"blockUserId", bobId}, {"evil", 1}}, "unknown key: evil"},
        {"channelfilteruser/add", {{"channelFilter", "vorenta"}, {"evil", 1}}, "unknown key: evil"},
        {"content/new", {{"bucket", "contentugc"}, {"extension", "jpg"}, {"evil", 1}}, "unknown key: evil"},
        {"notification/add", {{"type", ""}, {"token", "abc"}, {"evil", 1}}, "unknown key: evil"},
        {"phone/set", {{"phone", "+15550199"}, {"evil", 1}}, "unknown key: evil"},
        {"user/set", {{"name", "Anne"}, {"evil", 1}}, "unknown key: evil"},
        {"user/set", {{"age", 20.5}}, "age must be a text or a whole number"},
        {"contacts/set", with(contacts, "evil", 1), "unknown key: evil"},
        {"contacts/set", {{"contacts", Json::array({"15550100"})}}, "contacts must be a list of objects"},
        {"contacts/set", {{"contacts", Json::array({{{"phone", "15550100"}}})}}, "contacts[0]: unknown key: phone"},
        {"contacts/set", {{"contacts", Json::array({{{"n", "Bob"}}})}}, "contacts[0]: missing key: p"},
        {"contacts/set", {{"contacts", Json::array({{{"p", 15550100}}})}}, "contacts[0]: p must be a text"},
        {"contacts/users", {{"phones", Json::array({15550100})}}, "phones must be a list of texts"},
        {"invite/set", {{"invitingUserId", bobId}, {"isAcceptInvite", "yes"}}, "isAcceptInvite must be true or false"},
        {"user/get", {{"userId", bobId}, {"evil", 1}}, "unknown key: evil"},
        {"user/exists", {{"username", "bob"}, {"evil", 1}}, "unknown key: evil"},
    };
    for (const Case &each : cases) {
        const Json reply = server.call(ann, each.endpoint, each.body);
        EXPECT_EQ(reply, Json({{"r", "e"}, {"e", each.fault}})) << each.endpoint << " " << each.body;
    }
    // Nothing of it was stored or told.
    EXPECT_EQ(userSeenBy(bob, ann)["messages"], 0);
    EXPECT_TRUE(get(bob, "invites/get")["users"].empty());
    EXPECT_TRUE(get(ann, "blocks/get")["users"].empty());
    EXPECT_TRUE(get(ann, "channelfilteruser/get")["channelFilters"].empty());
    EXPECT_EQ(userSeenBy(ann, ann)["name"], "Ann");
}

TEST_F(BadInput, DamagedHttpNeverBringsItDown)
{
    const QByteArray host = " HTTP/1.1\r\nHost: x\r\nCookie: " + ann.cookie() + "\r\n";
    const QByteArrayList requests = {
        "POST /tandor/user/get" + host + "Content-Length: 2\r\n\r\n{}",
        "POST /tandor/user/get" + host + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
        "GET /art/club.svg" + host + "Range: bytes=1-9\r\n\r\nGET /" + host + "\r\n",
        "POST /bucket/contentugc/" + host
            + "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 31\r\n\r\n"
            + "--b\r\n; name=file\r\n\r\nx\r\n--b--\r\n ",
        "GET /quillo" + host + "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
            + "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n\x81\x82mask\x16\x1c",
    };
    Fuzzer fuzzer({});
    for (int round = 0; round < Fuzzer::rounds(3000); ++round) {
        const QByteArray request = fuzzer.damage(fuzzer.pick(requests));
        sendAndHangUp(request);
        ASSERT_EQ(server.call("time/get")["r"], "s") << "round " << round << ": " << request.data() << server.log();
    }
}

} // namespace
