/*
 * Plays the reaction game, in which a light turns red at a moment named by the selector and the
 * players open their mouths as fast as they can. A round starts after all have said "readyAR" and
 * ends when a time from every player is in. Times count in frames: 0 means too early and earns
 * nothing, 100 means too late, and the rest score by rank. The helpers play the other devices'
 * part of each exchange, with endRound closing a round after the last time is reported.
 */
#include "support/games/GameTest.h"

struct ReactionTimeTest : GameTest
{
    /// The others are as ready as this device.
    void finishHandshake()
    {
        // This device must be ready first. The others then follow, each with its own id in the
        // message.
        EXPECT_EQ(keysOf(awaitSent("readyAR")), "game state readyARUid uid userId channelId");
        for (const QString &uid : room()->otherUserIds())
            say(uid, "readyAR", {{"readyARUid", userIdOf(uid)}});
    }

    void start(int players)
    {
        play("reactionTime", players);
        finishHandshake();
    }

    /// "2" has picked the game.
    void startAsGuest()
    {
        gather(2);
        say("2", "loadGame", {{"game", "reactionTime"}});
        awaitSent("ready");
        say("2", "start");
    }

    void awaitInstructions(const QString &text)
    {
        EXPECT_TRUE(advanceUntil([&] { return driver.text("mouthOpenInstructions") == text; }, 20)) << text;
    }

    /// Opens the mouth so long after the light has turned red, and gives the frames that were reported.
    int reactAfter(int frameCount)
    {
        // Waiting for the green text first keeps a red text left from the round before from being
        // taken for this one.
        awaitInstructions("open mouth\nwhen red");
        awaitInstructions("Open Mouth!");
        frames(frameCount);
        return openMouth();
    }

    int openMouth()
    {
        face.openMouth();
        const Json report = awaitSent("userMouthOpened", 1);
        // Closes the mouth again, so that the next round does not begin with an open one and count
        // as too early.
        face.relax();
        EXPECT_EQ(keysOf(report), "game state uidMouthOpened userReactionTime uid userId channelId");
        // A missing time gives -1, because 0 is a real value here and means too early.
        return report.value("userReactionTime", -1);
    }

    void report(const QString &uid, int time)
    {
        say(uid, "userMouthOpened", {{"uidMouthOpened", uid}, {"userReactionTime", time}});
    }

    /// Every device says it.
    void endRound()
    {
        // This device decides first that the round is over, which shows that it has heard every
        // time before the others agree.
        awaitSent("roundOver", 3);
        for (const QString &uid : room()->otherUserIds()) {
            say(uid, "calculateScore");
            say(uid, "roundOver");
        }
    }
};

TEST_F(ReactionTimeTest, ScoresThreeRoundsByRankAndIsPlayedAgain)
{
    start(4);
    const Json first = awaitSent("startTime");
    EXPECT_EQ(keysOf(first), "game state startTime timeToOpenMouth uid userId channelId");
    // The moment lies 2 to 3.5 seconds ahead, which leaves the message time to reach every device.
    EXPECT_NEAR(first["startTime"].get<double>() - double(serverTime()), 2750, 750);
    shot("reaction-sync");

    await("timer");
    advance(1);
    shot("reaction-green");
    EXPECT_EQ(openMouth(), 0);
    report("2", 12);
    // Only a player's first time counts, so this faster one must change nothing, nor may the one
    // from "77", who is not in the game.
    report("2", 1);
    report("77", 1);
    report("3", 12);
    advance(6);
    EXPECT_EQ(driver.text("mouthOpenInstructions"), "too early!");
    // Six seconds later the round is still open, because "4" has not reported.
    EXPECT_EQ(socket.count("game", "calculateScore"), 0);
    report("4", 30);
    advance(0.5);
    shot("reaction-early");
    endRound();
    // With four players the best time earns 4. "2" and "3" share it with 12, "4" comes next with
    // 3, and opening too early earns 0.
    EXPECT_EQ(points(), (QList{0, 4, 4, 3}));

    await("roundAnimation");
    EXPECT_EQ(driver.text("roundAnimation"), "Round 2/3");
    const Json second = awaitSent("startTime");
    EXPECT_NEAR(second["startTime"].get<double>() - double(serverTime()), 2500, 1000);
    awaitInstructions("Open Mouth!");
    // The light may turn red from 1 millisecond before to 101 after the time named, measured on
    // the server's clock.
    EXPECT_NEAR(serverTime() - second["startTime"].get<qint64>(), second["timeToOpenMouth"].get<int>() + 50, 51);
    frames(20);
    shot("reaction-red");
    const int time = openMouth();
    // Twenty frames were waited, and noticing the open mouth takes about two more.
    EXPECT_NEAR(time, 22, 1);
    EXPECT_EQ(driver.text("timerText"), QString::number(time));
    report("2", 0);
    report("3", 5);
    report("4", 99);
    endRound();
    // "3" gains 4 with 5 frames, this device 3 with about 22, "4" gains 2 with 99, and "2" nothing
    // with 0.
    EXPECT_EQ(points(), (QList{3, 4, 8, 5}));

    awaitInstructions("too late!");
    face.openMouth();
    advance(1);
    face.relax();
    // One report for each round: the late time was sent without a mouth opening, and opening it
    // now sends no other.
    EXPECT_EQ(socket.count("game", "userMouthOpened"), 3);
    EXPECT_EQ(socket.last("game", "userMouthOpened")["userReactionTime"], 100);
    report("2", 8);
    report("3", 0);
    report("4", 0);
    endRound();
    await("playAgainButton", 1);
    // Too late still ranks. This device's 100 comes second to the 8 of "2" and earns 3, while "3"
    // and "4" were too early.
    EXPECT_EQ(points(), (QList{6, 8, 8, 5}));
    EXPECT_TRUE(driver.shows("2/winner_purple") && driver.shows("3/winner_purple"));
    // Two others share the win, and this device has no part in it.
    EXPECT_FALSE(driver.shows("winConfetti"));
    // One reading of the server's clock serves all three rounds.
    EXPECT_EQ(backend.count("time/get"), 1);
    awaitGone("timer", 1.6);
    shot("reaction-end");

    // A newcomer plays from the next game on.
    addPlayer("5");
    tap("playAgainButton");
    finishHandshake();
    reactAfter(3);
    for (const char *uid : {"2", "3", "4", "5"})
        report(uid, 50);
    endRound();
    EXPECT_EQ(points(), (QList{5, 4, 4, 4, 4}));
}

TEST_F(ReactionTimeTest, IsPlayedAlone)
{
    start(1);
    // Alone, no other device has to agree, so endRound is not needed. Each round gives the single
    // point there is for first among one.
    for (int round = 1; round <= 3; ++round)
        EXPECT_GT(reactAfter(0), 0);
    advance(0.5);
    shot("reaction-alone");
    await("playAgainButton", 3);
    EXPECT_EQ(driver.text("points_BG"), "3");
    EXPECT_TRUE(driver.shows("winner_purple") && driver.shows("winConfetti"));
}

TEST_F(ReactionTimeTest, ATimeCountsOnlyFromTheReactorsOwnDevice)
{
    start(3);
    await("timer");
    EXPECT_EQ(openMouth(), 0);
    // "3" is first to report a time for "2", slower than the one that "2" reports.
    sayAs("2", "3", "userMouthOpened", {{"uidMouthOpened", "2"}, {"userReactionTime", 12}});
    report("2", 5);
    report("3", 12);
    endRound();
    // Had the time sent by "3" counted for "2", both would stand at 12 and score 3 each.
    EXPECT_EQ(points(), (QList{0, 3, 2}));
}

// A device says that the round is over once it has heard every time; one that says so before this device has heard
// them all ends nothing: the times still to come count.
TEST_F(ReactionTimeTest, ARoundEndsOnlyOnceEveryTimeIsIn)
{
    start(3);
    await("timer");
    report("3", 5);
    // "2" and this device have not reported yet, so these words come too soon to close the round.
    say("3", "calculateScore");
    say("3", "roundOver");
    advance(0.5);
    report("2", 8);
    EXPECT_EQ(openMouth(), 0);
    endRound();
    EXPECT_EQ(points(), (QList{0, 2, 3}));
}

TEST_F(ReactionTimeTest, AResetForgetsTheTimes)
{
    start(6);
    // Leaves a valid time in an unfinished round. If it outlived the reset, the too early opening
    // below would not give this device 0.
    reactAfter(10);
    shot("reaction-six");
    say("2", "play_again");
    say("2", "start");
    finishHandshake();
    await("timer");
    EXPECT_EQ(openMouth(), 0);
    for (const QString &uid : room()->otherUserIds())
        report(uid, 7);
    endRound();
    // Five equal times share the first rank of six players.
    EXPECT_EQ(points(), (QList{0, 6, 6, 6, 6, 6}));
}

TEST_F(ReactionTimeTest, StartsAtTheLastMomentNamedOnTheServersClock)
{
    startAsGuest();
    // Holding back the clock's answer lets both moments arrive before the device can tell how far
    // off they are.
    backend.hold("time/get");
    finishHandshake();

    // By the device's own clock both moments are long past.
    const qint64 moment = serverTime() + 3000;
    say("2", "startTime", {{"startTime", moment - 1000}, {"timeToOpenMouth", 3000}});
    say("2", "startTime", {{"startTime", moment}, {"timeToOpenMouth", 3000}});
    advance(1);
    backend.release("time/get");
    await("countdown");
    // The countdown starts 0 to 68 milliseconds after the later moment. The earlier one would have
    // put it about a second too soon.
    EXPECT_NEAR(serverTime() - moment, 34, 34);
    EXPECT_EQ(socket.count("game", "startTime"), 0);
}

TEST_F(ReactionTimeTest, StartsAtOnceWhenTheReadingIsPastTheMoment)
{
    startAsGuest();
    awaitSent("readyAR");
    say("2", "startTime", {{"startTime", serverTime() - 5000}, {"timeToOpenMouth", 3000}});
    // The moment passed five seconds ago, so the device must start without waiting, after a single
    // reading of the clock.
    await("countdown", 0.2);
    EXPECT_EQ(backend.count("time/get"), 1);
}

TEST_F(ReactionTimeTest, ClosesWhenTheSelectorCannotReadTheClock)
{
    // This device is the selector, and without the server's time it has no moment to name.
    backend.fail("time/get");
    start(2);
    await("couldNotLoad", 1);
    EXPECT_EQ(gameScene(), nullptr);
}

TEST_F(ReactionTimeTest, ADeviceThatNeverReportsOrNamesTheMomentEndsItWithAWord)
{
    // Every player reports a time, the slowest when the light has been red for its longest, on a busy device too.
    start(3);
    awaitInstructions("Open Mouth!");
    openMouth();
    report("2", 12);
    // This device and "2" have reported, so "3" alone holds up the round.
    expectGivenUpOn("3", 20, 14);
    hub()->closeGame();
    advance(3);

    // The selector names the moment once every device tracks the face.
    startAsGuest();
    awaitSent("readyAR");
    // Both players are ready now, and all that is still to come is the moment from "2".
    say("2", "readyAR", {{"readyARUid", userIdOf("2")}});
    expectGivenUpOn("2", 6, 3);
}
