#include "TestSocket.h"

namespace {

// A twentieth of the usual share, so that a few calls spend it.
class Budget : public ServerTest
{
protected:
    Budget()
        : ServerTest({"--budget", "0.05"})
    {
    }

    ServerProcess::HttpAnswer call(const Account &account, const QByteArray &source, const QString &endpoint,
                                   const Json &body)
    {
        return server.http("POST", "/tandor/" + endpoint, {"Cookie: " + account.cookie(), "X-Real-IP: " + source},
                           toUtf8(body));
    }

    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
};

TEST_F(Budget, WhoeverSpendsTheirShareWaitsWhileOthersAreServed)
{
    QStringList numbers;
    for (int i = 0; i < 5000; ++i)
        numbers.append(QString("+1 555 %1").arg(i, 7, 10, QChar('0')));
    const Json lookUp = {{"phones", Json(numbers)}};
    int sources = 0;
    const struct
    {
        const char *spender;
        std::function<ServerProcess::HttpAnswer()> spend;
    } spenders[] = {
        {"an account looking up its contacts", [&] { return call(ann, "198.51.100.1", "contacts/users", lookUp); }},
        {"an account from ever new sources",
         [&] {
             return call(ann, "198.51.100." + QByteArray::number(++sources % 200), "users/get", {{"search", "a"}});
         }},
        {"a source asking after addresses",
         [&] {
             return call(nobody, "203.0.113.7", "user/exists", {{"authId", "who@example.org"}});
         }},
    };
    for (const auto &[spender, spend] : spenders) {
        ServerProcess::HttpAnswer answer;
        for (int i = 0; i < 1000 && answer.status != 429; ++i)
            answer = spend();
        ASSERT_EQ(answer.status, 429) << spender;
        EXPECT_TRUE(parseJson(answer.body)["e"].get<QString>().startsWith("too many requests; try again in"))
            << answer.body.data();
        EXPECT_GE(answer.headers.value("retry-after").toInt(), 1) << spender;
        EXPECT_EQ(call(bob, "192.0.2.9", "user/get", {{"userId", bob.userId}}).status, 200) << spender;
    }
}

} // namespace

namespace {

// Only the proxy that the hosting guide sets up may name the client; whatever else a client writes there, it is
// known by its own address.
TEST_F(Budget, OnlyTheProxyNamesTheSource)
{
    ServerProcess withoutProxy(ServerProcess::Video::Off, {"--budget", "0.05"});
    int number = 0;
    const auto fresh = [&number] {
        ++number;
        return "198.51." + QByteArray::number(number / 250) + '.' + QByteArray::number(number % 250);
    };
    const struct
    {
        const char *client;
        ServerProcess &server;
        std::function<QByteArray()> source;
        bool isEverRefused;
    } clients[] = {
        {"fresh addresses, without a proxy", withoutProxy, fresh, true},
        {"fresh addresses, through the proxy", server, fresh, false},
        {"words, through the proxy", server, [&number] { return "x" + QByteArray::number(++number); }, true},
        {"a long address, through the proxy", server, [] { return QByteArray(5000, 'a'); }, true},
    };
    for (const auto &[client, server, source, isEverRefused] : clients) {
        int status = 0;
        for (int i = 0; i < 400 && status != 429; ++i)
            status = server.http("POST", "/tandor/user/exists", {"X-Real-IP: " + source()}, R"({"authId":"a@b.org"})")
                         .status;
        EXPECT_EQ(status == 429, isEverRefused) << client;
    }
}

} // namespace
