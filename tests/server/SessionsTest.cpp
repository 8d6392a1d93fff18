#include "TestSocket.h"

namespace {

class Sessions : public ServerTest
{
protected:
    Json status(const char *state, const QString &channelId) const
    {
        return Json::array({{{"state", state},
                             {"userId", ann.userId},
                             {"channelId", channelId},
                             {"isOnline", false},
                             {"hasFocus", false}}});
    }

    int handshakeStatus(const Account &account)
    {
        return server
            .http("GET", "/quillo",
                  {"Connection: Upgrade", "Upgrade: websocket", "Sec-WebSocket-Version: 13",
                   "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==", "Cookie: " + account.cookie()})
            .status;
    }

    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
};

// However a sign-in ends on the server, the app hears it as a sign-out, and the others see its player leave.
TEST_F(Sessions, AnEndedSignInClosesItsSocketsAsASignOut)
{
    const auto resetPassword = [this] {
        server.call("password/forgot", {{"authId", ann.email}});
        EXPECT_EQ(
            server.call(
                "password/reset",
                {{"authId", ann.email}, {"authToken", ann.password}, {"emailCode", server.lastCode(ann.email)}})["r"],
            "s");
    };
    const auto signInElsewhere = [this] {
        for (int i = 0; i < 10; ++i)
            server.signInAgain(ann);
    };
    const std::pair<const char *, std::function<void()>> endings[] = {
        {"a password reset", resetPassword},
        {"the eleventh sign-in of the account", signInElsewhere},
    };
    server.makeFriends(ann, bob);
    for (const auto &[ending, end] : endings) {
        const Account device = server.signInAgain(ann);
        TestSocket other(server, device), socket(server, device, "party"), friendOfAnn(server, bob, "party");
        friendOfAnn.take("status");

        end();
        EXPECT_TRUE(waitUntil([&] { return !socket.isOpen() && !other.isOpen(); })) << ending;
        EXPECT_EQ(int(socket.closeCode()), 4001) << ending;
        EXPECT_EQ(socket.closeReason(), "signed out") << ending;
        EXPECT_EQ(friendOfAnn.waitFor("status"), status("offline", "")) << ending;
        EXPECT_EQ(handshakeStatus(device), 403) << ending;
        EXPECT_EQ(server.call(device, "friends/get")["e"], "not signed in") << ending;
    }
    EXPECT_EQ(server.call(server.signInAgain(ann), "friends/get")["r"], "s");
}

TEST_F(Sessions, ASignInUnusedForMonthsEnds)
{
    runSql("UPDATE sessions SET usedAt = unixepoch() - 91 * 24 * 3600 WHERE userId = '" + ann.userId + "'");
    runSql("UPDATE sessions SET usedAt = unixepoch() - 89 * 24 * 3600 WHERE userId = '" + bob.userId + "'");
    EXPECT_EQ(server.call(ann, "friends/get")["e"], "not signed in");
    EXPECT_EQ(handshakeStatus(ann), 403);
    EXPECT_EQ(server.call(bob, "friends/get")["r"], "s");
}

// A sign-in whose socket stays open while it goes unused for months ends on its device, and its sockets close, as soon
// as the server meets it, as after a password reset: the hourly sweep would leave it in the call for up to an hour.
TEST_F(Sessions, ASignInMetAfterItsMonthsEndsItsOpenSocketsAtOnce)
{
    const Account device = server.signInAgain(ann);
    TestSocket socket(server, device, "party");
    runSql("UPDATE sessions SET usedAt = unixepoch() - 91 * 24 * 3600 WHERE userId = '" + ann.userId + "'");
    EXPECT_TRUE(socket.isOpen());

    EXPECT_EQ(server.call(device, "friends/get")["e"], "not signed in");
    EXPECT_TRUE(waitUntil([&] { return !socket.isOpen(); }, 5));
    EXPECT_EQ(int(socket.closeCode()), 4001);
    EXPECT_EQ(socket.closeReason(), "signed out");
}

} // namespace
