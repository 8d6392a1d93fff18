#include "party/Party.h"
#include "party/TcpProxy.h"

#include <QElapsedTimer>
#include <QFile>

#include <csignal>

namespace {

/// Three real apps, to whom something happens in the middle of a game.
struct FaultsParty : testing::Test
{
    void SetUp() override { ASSERT_TRUE(party.gather(3)); }

    /// The first player is the talker, whose microphone the game has switched off.
    void startWhispering()
    {
        ASSERT_TRUE(party.pick("whisper_challenge"));
        ASSERT_TRUE(party[0].wait("performerUIGroup"));
    }

    /// All who are left are out of the game, hear each other, and can start the next.
    void expectRecovery()
    {
        ASSERT_TRUE(party.noneShows("instructionsButton"));
        ASSERT_TRUE(party.gather(party.size()));
        ASSERT_TRUE(party[0].perform({{"tone", party[0].tone}}));
        EXPECT_TRUE(party[1].perform({{"heard", Json::array({party[0].tone})}, {"seconds", AppProcess::patience}}));
        ASSERT_TRUE(party.pick("bad_jokes"));
        EXPECT_TRUE(party.endGame());
    }

    Party party{2};
};

} // namespace

TEST_F(FaultsParty, APlayerIsKilled)
{
    ASSERT_NO_FATAL_FAILURE(startWhispering());
    party[2].kill();
    party.players.pop_back();
    expectRecovery();
}

TEST_F(FaultsParty, APlayerFreezesAndComesBack)
{
    ASSERT_TRUE(party.pick("reactionTime"));
    kill(pid_t(party[2].pid()), SIGSTOP);
    EXPECT_TRUE(party[0].waitForPlayers(2));
    kill(pid_t(party[2].pid()), SIGCONT);
    expectRecovery();
}

// At the pace of real time, which leaves the video service the time to drop a frozen app before the load times out.
TEST(FaultsPartyAtPace, ANewcomerFrozenWhileTheGameLoadsIsLeftWaitingByNobody)
{
    Party party;
    ASSERT_TRUE(party.gather(3));
    Player &late = party.add();
    late.launch(party.link());
    ASSERT_TRUE(party[0].waitForPlayers(4));
    ASSERT_TRUE(party[0].tap("gamesListButton"));
    ASSERT_TRUE(party[0].tap("gameListContainer/what_am_i"));
    kill(pid_t(late.pid()), SIGSTOP);
    for (int player = 0; player < 3; ++player)
        EXPECT_TRUE(party[player].wait("couldNotLoad", {}, 20)) << player;
    party[0].shot("frozen-newcomer-others");
    ASSERT_TRUE(party[0].waitForPlayers(3));

    kill(pid_t(late.pid()), SIGCONT);
    EXPECT_TRUE(late.wait("couldNotLoad", {}, 15));
    late.shot("frozen-newcomer-back");
    EXPECT_TRUE(late.waitGone("gameLoadingSplash", 5));
    EXPECT_TRUE(late.waitForPlayers(4));
    EXPECT_TRUE(party.noneShows("instructionsButton"));
}

// Faster than the video service drops a frozen app, so that it is seen as one that stays online and never deals.
TEST(FaultsPartyAtThreeTimesThePace, APickedGuesserWhoseAppStopsIsNamedOnEveryDeviceItsOwnIncluded)
{
    Party party{3};
    ASSERT_TRUE(party.gather(3));
    ASSERT_TRUE(party.pick("what_am_i"));
    Player &guesser = party[1];
    ASSERT_TRUE(party[0].tap("guesser" + guesser.uid()));
    kill(pid_t(guesser.pid()), SIGSTOP);
    for (const int judge : {0, 2})
        EXPECT_TRUE(party[judge].wait("closedGameGroup", "stopped answering", 10)) << judge;
    party[0].shot("stalled-guesser-judge");
    for (const int judge : {0, 2})
        EXPECT_TRUE(party[judge].waitGone("instructionsButton", 5)) << judge;

    kill(pid_t(guesser.pid()), SIGCONT);
    EXPECT_TRUE(guesser.wait("closedGameGroup", "Your app stopped", 10));
    guesser.shot("stalled-guesser-woken");
    EXPECT_TRUE(guesser.waitGone("instructionsButton", 10));
}

TEST_F(FaultsParty, APlayerLeaves)
{
    ASSERT_TRUE(party.pick("laugh_challenge"));
    ASSERT_TRUE(party[2].tap("leaveButton"));
    ASSERT_TRUE(party[2].tap("onTapLeaveChannel"));
    EXPECT_TRUE(party[2].waitGone("instructionsButton"));
    EXPECT_TRUE(party[2].waitForPlayers(1));
    party.players.pop_back();
    expectRecovery();
}

TEST_F(FaultsParty, ALateJoinerWatchesAndSignsOut)
{
    ASSERT_NO_FATAL_FAILURE(startWhispering());
    Player &late = party.add();
    party.server.makeFriends(party[0].account, late.account);
    late.launch({}, 2);
    ASSERT_TRUE(late.tap("joinFriendButton"));
    ASSERT_TRUE(late.wait("waitingForOtherPlayersText"));
    ASSERT_TRUE(late.tap("profileButton"));
    ASSERT_TRUE(late.tap("onTapSignOut"));
    ASSERT_TRUE(party[0].waitForPlayers(3));
    party.players.pop_back();

    ASSERT_TRUE(party.endGame());
    expectRecovery();
}

TEST_F(FaultsParty, ANewcomerByLinkSeesTheGameThatIsOn)
{
    ASSERT_TRUE(party.pick("regularGibberish"));
    Player &late = party.add();
    late.launch(party.link(), 2);
    ASSERT_TRUE(late.wait("waitingForOtherPlayersText"));
    late.shot("late-by-link");
    ASSERT_TRUE(party.endGame());
    EXPECT_TRUE(late.waitGone("waitingForOtherPlayersText"));
}

TEST_F(FaultsParty, TheBackendRestarts)
{
    ASSERT_NO_FATAL_FAILURE(startWhispering());
    ASSERT_TRUE(party.server.restart());
    expectRecovery();
}

TEST_F(FaultsParty, TheVideoServerRestarts)
{
    ASSERT_TRUE(party.pick("what_am_i"));
    QFile children(QString("/proc/%1/task/%1/children").arg(party.server.processId()));
    ASSERT_TRUE(children.open(QFile::ReadOnly));
    const pid_t videoServer = children.readAll().trimmed().toInt();
    ASSERT_GT(videoServer, 0);
    kill(videoServer, SIGKILL);
    expectRecovery();
}

TEST_F(FaultsParty, TwoPlayersPickAtOnce)
{
    const QString games[] = {"whisper_challenge", "bad_jokes"};
    for (const int picker : {0, 1}) {
        ASSERT_TRUE(party[picker].tap("gamesListButton"));
        ASSERT_TRUE(party[picker].wait(games[picker]));
    }
    for (const int picker : {0, 1})
        party[picker].send({{"tap", games[picker]}, {"seconds", 2}});
    for (const int picker : {0, 1})
        party[picker].receive(2);

    // One of the games starts, and the same one for all.
    ASSERT_TRUE(party.allShow("starVideo"));
    const bool isBadJokes = party[0].shows("horn");
    EXPECT_EQ(party[1].shows("horn"), isBadJokes);
    EXPECT_EQ(party[2].shows("horn"), isBadJokes);
    ASSERT_TRUE(party.endGame());
    expectRecovery();
}

// A lost phone, locked out by a password reset on another device, where the backend can't reach it and the video
// server still can: the others lose its tile at once, and nobody who comes later meets it.
TEST(FaultsPartyAtPace, ASignInEndedWhereOnlyTheVideoServerReachesItsDeviceLeavesTheTableAtOnce)
{
    Party party;
    ASSERT_TRUE(party.gather(2));
    Player &cleo = party.add();
    TcpProxy cable(party.server.port());
    cleo.reachBackendThrough(cable.port());
    cleo.launch(party.link());
    ASSERT_TRUE(party.gather(3));
    const QString cleosTile = cleo.uid();

    cable.cut();
    party.server.call("password/forgot", {{"authId", cleo.account.email}});
    party.server.call("password/reset",
                      {{"authId", cleo.account.email},
                       {"authToken", "a new password"},
                       {"emailCode", party.server.lastCode(cleo.account.email)}});
    QElapsedTimer clock;
    clock.start();
    for (int i : {0, 1})
        EXPECT_TRUE(party[i].waitGone(cleosTile, 2)) << party[i].account.name;
    qInfo() << "Cleo's tile went after" << clock.elapsed() << "ms";

    Player &newcomer = party.add();
    newcomer.launch(party.link());
    ASSERT_TRUE(newcomer.waitForPlayers(3));
    EXPECT_FALSE(newcomer.shows(cleosTile));
    // Her app tries again all the while; the room stays one of three.
    EXPECT_FALSE(waitUntil([&] { return !newcomer.perform({{"room", 3}, {"seconds", 0.1}}); }, 8));
}
