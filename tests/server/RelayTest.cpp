/*
 * Sends frames through several sockets of one server and checks who hears them, in which order and
 * with what content. Sockets take a seat in a named channel, speak with send(), and are then read
 * one action at a time with take() or waitFor(). A take() hands out what came since the previous
 * one, so the checks build on each other and their order matters. The later tests follow seats,
 * blocks and friends' status as sockets move, fall silent or end.
 */
#include "TestSocket.h"

#include <QDir>

#include <list>

namespace {

class Relay : public ServerTest
{
protected:
    // A list of exactly one status, so comparing with it also fails when a second one was sent.
    Json bobIs(const char *state, const QString &channelId) const
    {
        // An empty channelId stands for leaving as well as for going offline, and both flags are
        // expected to be false in either case.
        const bool isOnline = !channelId.isEmpty();
        return Json::array({{{"state", state},
                             {"userId", bob.userId},
                             {"channelId", channelId},
                             {"isOnline", isOnline},
                             {"hasFocus", isOnline}}});
    }

    // The server belongs to the base class, so it is already constructed when these initialisers
    // call it.
    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
};

TEST_F(Relay, EveryMemberGetsEveryFrameInOneOrder)
{
    // A list builds each socket in place and does not move it afterwards, not even when the first
    // one is removed below.
    std::list<TestSocket> members;
    for (const Account &account : {ann, bob, server.createAccount("cy")})
        members.emplace_back(server, account, "party");
    TestSocket outsider(server, server.createAccount("eve"), "elsewhere");

    constexpr int rounds = 200;
    for (int round = 0; round < rounds; ++round) {
        // The data names the outsider's channel, yet the frame must go by the seat of the socket
        // that sent it.
        for (TestSocket &member : members)
            member.send("game", {{"round", round}, {"channelId", "elsewhere"}});
    }
    for (TestSocket &member : members)
        member.settle();

    const Json order = members.front().take("game");
    // Everyone also hears their own frames, which makes 200 rounds times 3 members, or 600 frames.
    ASSERT_EQ(order.size(), rounds * members.size());
    // A missing key starts at 0, so each sender's rounds must count 0, 1, 2 and so on. A lost,
    // doubled or swapped frame breaks the count.
    QHash<QString, int> nextRound;
    for (const Json &data : order)
        EXPECT_EQ(data["round"], nextRound[data["userId"].get<QString>()]++);
    members.pop_front();
    for (TestSocket &member : members)
        EXPECT_EQ(member.take("game"), order);
    EXPECT_TRUE(outsider.take("game").empty());
}

TEST_F(Relay, FramesKeepTheirDataAndReachOnlyTheSenderOutsideAChannel)
{
    TestSocket sender(server, ann), other(server, bob);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, and the emoji needs two UTF-16
    // units. The sender's own userId is included so that the server has nothing to add.
    const Json data = {{"z", "한글 😀"}, {"time", 9007199254740993}, {"a", {0.1, nullptr}}, {"userId", ann.userId}};
    for (const char *action : {"game", "playerState", "quit"}) {
        sender.send(action, data);
        // Text is compared because Json equality treats an integer and an equal floating-point
        // number as the same.
        EXPECT_EQ(sender.take(action).dump(), Json::array({data}).dump());
        EXPECT_TRUE(other.take(action).empty());
    }
}

TEST_F(Relay, NobodySpeaksForAnotherOrForTheServer)
{
    server.makeFriends(ann, bob);
    // The forger joins before bob's socket opens, so the status that tells ann's friend of it
    // cannot land in the victim's list, which must stay empty.
    TestSocket forger(server, ann, "party"), victim(server, bob, "party");

    // Another user's id, a number and null: a userId that is present but is not the sender's own
    // stops the frame.
    for (const Json &claim : {Json(bob.userId), Json(7), Json()})
        forger.send("game", {{"userId", claim}});
    forger.send("update", {{"userId", bob.userId}, {"channelId", "trap"}});
    const QStringList serversOwn = {"status", "invite", "message", "block"};
    for (const QString &action : serversOwn)
        forger.send(action, {{"state", "friend"}});
    // The server must have dealt with all the forged frames first, or an empty list would prove
    // nothing.
    forger.settle();

    for (const QString &action : serversOwn + QStringList{"game"})
        EXPECT_TRUE(victim.take(action).empty()) << action;
    EXPECT_EQ(userSeenBy(ann, bob)["channelId"], "party");
}

TEST_F(Relay, AFrameThatNamesNoSenderIsRelayedWithItsSendersName)
{
    TestSocket forger(server, ann, "party"), victim(server, bob, "party");
    // Raw text puts exactly this on the wire, without a userId.
    forger.sendTextMessage(R"({"action": "playerState", "data": {"state": "userJoined", "uid": "12345"}})");
    const Json relayed = victim.waitFor("playerState");
    ASSERT_EQ(relayed.size(), 1);
    EXPECT_EQ(relayed[0], Json({{"state", "userJoined"}, {"uid", "12345"}, {"userId", ann.userId}}));
}

TEST_F(Relay, ABlockSilencesBothWaysAtAnyTable)
{
    server.joinClub(ann);
    server.joinClub(bob);
    const QString clubTable
        = pluck(get(ann, "channels/get/", {{"channelFilter", "vorenta"}})["channels"], "channelId")[0];
    const Account cy = server.createAccount("cy");
    // Empties the socket of all three actions and returns each sender once, sorted so that lists
    // can be compared.
    const auto heard = [](TestSocket &socket) {
        QStringList senders;
        for (const char *action : {"game", "playerState", "quit"})
            senders += pluck(socket.take(action), "userId");
        senders.removeDuplicates();
        senders.sort();
        return senders;
    };

    for (const QString &channelId : {clubTable, QString("anns-own")}) {
        TestSocket blocker(server, ann, channelId), blocked(server, bob, channelId), other(server, cy, channelId);
        const auto everyoneSpeaks = [&] {
            for (TestSocket *socket : {&blocker, &blocked, &other}) {
                for (const char *action : {"game", "playerState", "quit"})
                    socket->send(action, {{"state", "move"}});
            }
        };
        // A round before the block shows that everybody hears everybody, and reading it empties
        // the sockets for the checks that follow.
        everyoneSpeaks();
        QStringList all = {ann.userId, bob.userId, cy.userId};
        all.sort();
        for (TestSocket *socket : {&blocker, &blocked, &other})
            EXPECT_EQ(heard(*socket), all);

        get(ann, "block/add", {{"blockUserId", bob.userId}});
        // Whether the blocked one was there before, or comes after.
        for (int round = 0; round < 2; ++round) {
            everyoneSpeaks();
            EXPECT_FALSE(heard(blocker).contains(bob.userId)) << channelId << " round " << round;
            EXPECT_FALSE(heard(blocked).contains(ann.userId)) << channelId << " round " << round;
            // The third member still hears both, so a block must filter by pair and not mute
            // anyone for the whole table.
            EXPECT_EQ(heard(other), all) << channelId << " round " << round;
            // The first round has the blocked one seated before the block, the second has him join
            // after it.
            blocked.leave();
            blocked.join(channelId);
        }
        get(ann, "block/remove", {{"blockUserId", bob.userId}});
    }
}

// Whom a frame reaches is kept in memory rather than asked of the database and every socket; it must follow each
// block, move and end from the very next frame.
TEST_F(Relay, TheVeryNextFrameFollowsEveryBlockMoveAndEnd)
{
    const Account cy = server.createAccount("cy");
    TestSocket annSocket(server, ann, "t"), cySocket(server, cy, "t");
    // Held by pointer so that the socket can be ended in the middle of the test.
    auto bobSocket = std::make_unique<TestSocket>(server, bob, "t");
    // Who hears one frame of each sender.
    const auto hearers = [&](std::initializer_list<TestSocket *> senders) {
        for (TestSocket *sender : senders)
            sender->send("game", {{"n", 1}});
        // Entries read hearer<sender, so "bob<ann" means that bob heard ann. Sorting makes the
        // result independent of arrival.
        QStringList heard;
        for (const auto &[name, socket] : {std::pair{"ann", &annSocket}, {"bob", bobSocket.get()}, {"cy", &cySocket}}) {
            for (const QString &senderId : socket ? pluck(socket->take("game"), "userId") : QStringList())
                heard.append(QString("%1<%2").arg(name,
                                                  senderId == ann.userId       ? "ann"
                                                      : senderId == bob.userId ? "bob"
                                                                               : "cy"));
        }
        heard.sort();
        return heard.join(' ');
    };
    EXPECT_EQ(hearers({&annSocket, bobSocket.get()}), "ann<ann ann<bob bob<ann bob<bob cy<ann cy<bob");

    get(ann, "block/add", {{"blockUserId", bob.userId}});
    // Only the two mixed pairs vanish, "ann<bob" and "bob<ann"; both still hear themselves, and cy
    // hears both.
    EXPECT_EQ(hearers({&annSocket, bobSocket.get()}), "ann<ann bob<bob cy<ann cy<bob");
    get(ann, "block/remove", {{"blockUserId", bob.userId}});
    EXPECT_EQ(hearers({&annSocket, bobSocket.get()}), "ann<ann ann<bob bob<ann bob<bob cy<ann cy<bob");
    // The blocked one's frames were asked about last, so the block must reach what is kept for both.
    get(bob, "block/add", {{"blockUserId", ann.userId}});
    EXPECT_EQ(hearers({&annSocket, bobSocket.get()}), "ann<ann bob<bob cy<ann cy<bob");
    get(bob, "block/remove", {{"blockUserId", ann.userId}});

    bobSocket->join("u");
    // Alone in "u", bob hears just himself, while ann's frame still reaches cy and herself.
    EXPECT_EQ(hearers({&annSocket, bobSocket.get()}), "ann<ann bob<bob cy<ann");
    bobSocket->join("t");
    EXPECT_EQ(hearers({&annSocket}), "ann<ann bob<ann cy<ann");
    bobSocket->leave();
    EXPECT_EQ(hearers({&annSocket}), "ann<ann cy<ann");
    bobSocket->join("t");

    // The same device's new socket takes the seat of the old one.
    {
        TestSocket again(server, bob, "t");
        again.send("game", {{"n", 1}});
        EXPECT_EQ(pluck(annSocket.take("game"), "userId"), QStringList{bob.userId});
        EXPECT_EQ(pluck(cySocket.take("game"), "userId"), QStringList{bob.userId});
        // The older socket is still open here and is asked too, but "bob<ann" is absent because
        // the seat has passed to the new one.
        EXPECT_EQ(hearers({&annSocket}), "ann<ann cy<ann");
        EXPECT_EQ(pluck(again.take("game"), "userId"), QStringList({bob.userId, ann.userId}));
    }
    // A socket that ended keeps no seat, not even in the memory that the next socket takes.
    bobSocket.reset();
    TestSocket elsewhere(server, server.createAccount("dan"), "u");
    EXPECT_EQ(hearers({&annSocket}), "ann<ann cy<ann");
    EXPECT_TRUE(elsewhere.take("game").empty());
}

TEST_F(Relay, NumbersArriveAsSentOrTheSenderLearnsWhy)
{
    TestSocket sender(server, ann, "party"), other(server, bob, "party");
    // The number is pasted into the text, since passing it through Json could already change or
    // round it.
    const auto sendRaw = [&](const QString &number) {
        sender.sendTextMessage(R"({"action": "game", "data": {"n": )" + number + "}}");
    };
    // These include both ends of the signed 64-bit range, the unsigned maximum and the smallest
    // positive double.
    for (const QString &number : QStringList{"0", "-0.0", "0.1", "-9223372036854775808", "9223372036854775807",
                                             "18446744073709551615", "1.5e+300", "5e-324"}) {
        sendRaw(number);
        const Json relayed = other.waitFor("game");
        ASSERT_EQ(relayed.size(), 1) << number;
        EXPECT_EQ(toText(relayed[0]["n"]), number);
    }
    // These would change on the way: integers one past either limit, values that overflow or
    // shrink to zero as a double, more digits than a double holds, and an integer zero with a
    // sign.
    for (const QString &number : QStringList{"-0", "18446744073709551616", "-9223372036854775809", "1e400", "-1e400",
                                             "1e-400", "0.30000000000000000001", "123456789012345678901234567890"}) {
        sendRaw(number);
        const Json errors = sender.waitFor("error");
        ASSERT_EQ(errors.size(), 1) << number;
        EXPECT_TRUE(errors[0]["error"].get<QString>().contains("number")) << errors;
        EXPECT_TRUE(other.take("game").empty()) << number;
    }
    // The sender heard its own eight accepted frames and none of the eight refused ones.
    EXPECT_TRUE(sender.take("game").size() == 8);
}

TEST_F(Relay, FriendsLearnOfJoinLeaveCloseAndSilence)
{
    server.makeFriends(ann, bob);
    TestSocket friendOfBob(server, ann), stranger(server, server.createAccount("eve"), "one");

    TestSocket socket(server, bob, "one");
    EXPECT_EQ(friendOfBob.take("status"), bobIs("joinChannel", "one"));
    socket.leave();
    // Leaving twice must tell friends once, which the single status expected below checks.
    socket.leave();
    EXPECT_EQ(friendOfBob.take("status"), bobIs("leaveChannel", ""));
    // The stranger sits in "one", so this frame would reach bob if he still had his seat there.
    stranger.send("game", {});
    stranger.settle();
    EXPECT_TRUE(socket.take("game").empty());

    socket.join("two");
    EXPECT_EQ(friendOfBob.take("status"), bobIs("joinChannel", "two"));
    // Drops the connection without a closing handshake, so the server has to notice the loss by
    // itself.
    socket.abort();
    EXPECT_EQ(friendOfBob.waitFor("status"), bobIs("offline", ""));

    TestSocket frozen(server, bob, "three");
    friendOfBob.take("status");
    // After announcing this short interval the socket sends nothing more, and the server must
    // treat the silence as an end.
    frozen.send("ping", {{"interval", 0.1}});
    EXPECT_EQ(friendOfBob.waitFor("status"), bobIs("offline", ""));
    EXPECT_TRUE(waitUntil([&] { return !frozen.isOpen(); }));
    EXPECT_TRUE(stranger.take("status").empty());
}

TEST_F(Relay, ALingeringSocketNeitherKeepsASeatNorTakesTheUserOffline)
{
    server.makeFriends(ann, bob);
    // Bob's friend connects last, so the joins of both sockets are over before she listens.
    TestSocket old(server, bob, "one"), current(server, bob, "two"), friendOfBob(server, ann);

    current.leave();
    EXPECT_EQ(friendOfBob.take("status"), bobIs("leaveChannel", ""));
    current.join("two");
    // The older socket falls silent and is ended while the current one lives on.
    old.send("ping", {{"interval", 0.1}});
    ASSERT_TRUE(waitUntil([&] { return !old.isOpen(); }));
    // The status from joining again must be the only one, because an "offline" here would mean
    // that the old socket's end counted for the user.
    EXPECT_EQ(friendOfBob.take("status"), bobIs("joinChannel", "two"));
}

TEST_F(Relay, ConnectionsThatEndLeaveNothingOpen)
{
    const auto openSockets = [this] {
        // The entries are links to names like "socket:[123]" that exist nowhere as paths, and QDir
        // lists such broken links only with the System filter.
        const QFileInfoList files = QDir(QString("/proc/%1/fd").arg(server.processId())).entryInfoList(QDir::System);
        return std::ranges::count_if(files,
                                     [](const QFileInfo &file) { return file.symLinkTarget().contains("socket:"); });
    };
    for (int i = 0; i < 10; ++i) {
        // Both sockets end with each pass, one of them signed in and the other opened without an
        // account.
        const TestSocket accepted(server, ann, "party"), refused(server, nobody);
        server.http("GET", "/");
    }
    EXPECT_TRUE(waitUntil([&] { return openSockets() == 1; })) << openSockets() << " open, where only one listens";
}

} // namespace
