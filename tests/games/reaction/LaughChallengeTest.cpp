/*
 * Plays the laugh challenge, in which everybody watches the same clip and those who keep a
 * straight face score a point. Each round goes through the same messages: all report
 * "videoLoaded", the selector names a "startTime", the clip plays, the selector says "roundOver",
 * and "startNextRound" follows once the next clip has loaded. The helpers allSay and watch carry
 * the other players through these steps. Tests where "2" picks the game send the selector's
 * messages by hand and show what this device does as a guest.
 */
#include "support/games/GameTest.h"

using State = VideoPlayer::State;

struct LaughChallengeTest : GameTest
{
    LaughChallengeTest()
    {
        videos.size = {640, 480};
        // Only the two web addresses may reach the game. The file address and the bare number
        // stand for entries that have to be left out of the list.
        content["laugh"] = Json::array({{{"url", clips[0]}}, {{"url", clips[1]}}, {{"url", "file:///etc/passwd"}}, 7});
    }

    /// The others say what this device is about to.
    void allSay(const QString &state)
    {
        // Waits for this device's own message first, so the others never run ahead of it, and
        // checks its keys on the way.
        EXPECT_EQ(keysOf(awaitSent(state, 20)), "game state uid channelId userId");
        for (const QString &uid : room()->otherUserIds())
            say(uid, state);
    }

    /// From a clip that has loaded everywhere to the points for it.
    void watch(const QStringList &laughing, const QString &shotName = {})
    {
        await("videoPlayer", 15);
        // The clip must be caught at its very start, or the laughs and the wait for the round's
        // end would fall at the wrong time.
        EXPECT_LT(videos.player->position, 0.1);
        EXPECT_EQ(videos.player->volume(), 1);
        // This device laughs with its face, which tests the detection, and the others laugh by
        // message.
        for (const QString &uid : laughing)
            uid == selfuid ? face.smile() : say(uid, "userLaughed", {{"uidLaughed", uid}});
        advance(1);
        EXPECT_EQ(driver.shows("youLaughed"), laughing.contains(selfuid));
        if (!shotName.isEmpty())
            shot(shotName);
        // A smile left on would run into the next clip and cost this device that point as well.
        face.relax();

        awaitSent("roundOver", 4);
        allSay("videoLoaded");
        // The next clip is loaded but has to stay still and silent until its round starts.
        EXPECT_EQ(videos.player->state(), State::Paused);
        EXPECT_EQ(videos.player->volume(), 0);
        allSay("startNextRound");
    }

    // Set before the constructor's body runs, which is why the body can already use both
    // addresses.
    const QStringList clips{"https://clips.example/one.mp4", "http://clips.example/two.mp4"};
};

TEST_F(LaughChallengeTest, AStraightFaceScoresInEachOfFiveRounds)
{
    play("laugh_challenge", 3);
    const Json start = socket.last("game", "start");
    EXPECT_EQ(keysOf(start), "game state laughVideosURL uid userId channelId");
    const QStringList order = Parser::getStringArray(start, "laughVideosURL");
    // The order is the game's own choice, so only the content is compared. The tests of what was
    // loaded use the order that was sent.
    EXPECT_THAT(order, testing::UnorderedElementsAreArray(clips));
    allSay("videoLoaded");
    shot("laugh-sync");

    watch({selfuid}, "laugh-laughed");
    EXPECT_EQ(points(), (QList{0, 1, 1}));
    EXPECT_EQ(socket.count("game", "userLaughed"), 1);

    // Between clips anybody may laugh.
    face.smile();
    advance(2.6);
    face.relax();
    EXPECT_EQ(driver.text("roundAnimation"), "Round 2/5");
    shot("laugh-banner");

    // The list is shorter than the game, and every clip still counts.
    watch({});
    EXPECT_EQ(points(), (QList{1, 2, 2}));
    // Everybody laughs, so nobody scores and the points stay as they were.
    watch({selfuid, "2", "3"});
    EXPECT_EQ(points(), (QList{1, 2, 2}));
    // The repeated "2" changes nothing. This device scores here and in the next round, going from
    // 1 to 3.
    watch({"2", "2", "3"});
    watch({"2", "3"});
    await("playAgainButton", 2.2);
    EXPECT_EQ(points(), (QList{3, 2, 2}));
    EXPECT_TRUE(driver.shows(selfuid + "/winner_purple") && driver.shows("winConfetti"));
    // Five rounds load six clips, one before the first round and one after each, so the list of
    // two is gone through three times.
    EXPECT_EQ(videos.loaded, order + order + order);
    EXPECT_EQ(socket.count("game", "startTime"), 5);
    advance(1);
    shot("laugh-end");

    // A newcomer plays from the next game on.
    for (const char *uid : {"4", "5", "6"})
        addPlayer(uid);
    tap("playAgainButton");
    allSay("videoLoaded");
    watch({"4"}, "laugh-six");
    // The three newcomers take part from this game, and of the six only "4" laughed.
    EXPECT_EQ(points(), (QList{1, 1, 1, 0, 1, 1}));
}

TEST_F(LaughChallengeTest, ALaughCountsOnlyFromTheLaughersOwnDevice)
{
    play("laugh_challenge", 3);
    allSay("videoLoaded");
    await("videoPlayer", 15);
    sayAs("2", "3", "userLaughed", {{"uidLaughed", "2"}});
    // "3" sends this under its own name but for this device, whose point must survive it.
    say("3", "userLaughed", {{"uidLaughed", selfuid}});
    watch({});
    EXPECT_EQ(points(), (QList{1, 1, 1}));
}

// No device of this game says that a round is scored, so such a word calls off no clip.
TEST_F(LaughChallengeTest, NoPlayerCallsOffTheClip)
{
    play("laugh_challenge", 3);
    allSay("videoLoaded");
    // Twelve times 0.3 seconds repeats the word for 3.6 seconds, after which watch must still find
    // the clip at its start.
    for (int tick = 0; tick < 12; ++tick) {
        say("2", "calculateScore");
        advance(0.3);
    }
    watch({});
    EXPECT_EQ(points(), (QList{1, 1, 1}));
}

TEST_F(LaughChallengeTest, TheNextGameBeginsWithTheClipsNotSeenYet)
{
    content["laugh"] = Json::array();
    for (int clip = 0; clip < 6; ++clip)
        content["laugh"].push_back({{"url", QString("https://clips.example/%1.mp4").arg(clip)}});
    play("laugh_challenge", 2);
    // "2" never says that its clip has loaded, so this wait also covers the time after which the
    // selector starts without it.
    await("videoPlayer", 15);
    const QStringList seen = videos.loaded;
    // Exactly one clip has been loaded, and the index and the comparison below rest on that.
    ASSERT_EQ(seen.size(), 1);
    hub()->closeGame();
    advance(1);

    start("laugh_challenge");
    const QStringList order = Parser::getStringArray(socket.last("game", "start"), "laughVideosURL");
    ASSERT_EQ(order.size(), 6);
    // The clip already seen goes behind the five unseen ones.
    EXPECT_EQ(order.last(), seen[0]) << order.join(", ").toStdString();
}

TEST_F(LaughChallengeTest, AFaceUnseenForMostOfTheClipScoresNothing)
{
    play("laugh_challenge", 2);
    allSay("videoLoaded");
    face.isPresent = false;
    await("faceMissing", 5);
    EXPECT_TRUE(driver.shows(selfuid + "/faceMissing"));
    shot("laugh-face-missing");

    // Seconds of the 4-s clip in which the camera showed no face, and the own points after it.
    const std::pair<double, int> cases[] = {{3.5, 0}, {1.5, 1}, {2.5, 1}};
    int round = 0;
    for (const auto &[hidden, expected] : cases) {
        SCOPED_TRACE(hidden);
        // Hidden before the clip appears, so that the unseen time counts from the clip's first
        // moment.
        face.isPresent = false;
        await("videoPlayer", 15);
        advance(hidden);
        face.isPresent = true;
        advance(0.2);
        EXPECT_FALSE(driver.shows("faceMissing"));
        awaitSent("roundOver", 4);
        allSay("videoLoaded");
        allSay("startNextRound");
        // "2" never laughs and gains a point in each pass, which makes its total the number of the
        // round.
        EXPECT_EQ(points(), (QList{expected, ++round}));
    }
    // The two rounds with a face mostly unseen are reported to the others as laughs, while this
    // device's own screen does not claim that it laughed.
    EXPECT_EQ(socket.count("game", "userLaughed"), 2);
    EXPECT_FALSE(driver.shows("youLaughed"));
}

TEST_F(LaughChallengeTest, TheSelectorStopsWaitingForAClipAfterSixSeconds)
{
    play("laugh_challenge", 2);
    awaitSent("videoLoaded");
    // Together with the next wait this pins the limit between 5.9 and 6.2 seconds. The server's
    // clock is not asked for before that.
    advance(5.9);
    EXPECT_EQ(backend.count("time/get"), 0);
    awaitSent("startTime", 0.3);

    // The late report must not make the selector name a second start.
    say("2", "videoLoaded");
    watch({}, "laugh-two");
    EXPECT_EQ(socket.count("game", "startTime"), 1);
}

TEST_F(LaughChallengeTest, AGuestPlaysOnlyWebAddressesEvenWhenTheyLoadLate)
{
    videos.loadSeconds = 6;
    gather(2);
    say("2", "loadGame", {{"game", "laugh_challenge"}});
    awaitSent("ready");
    // The guest filters the list it receives by itself: of the three addresses only the web one
    // may be loaded.
    say("2", "start", {{"laughVideosURL", {"file:///etc/passwd", "v4l2:///dev/video0", clips[0]}}});
    await("blackVideoBG");
    say("2", "startTime", {{"startTime", serverTime()}});

    // Six seconds of loading and four of clip make ten, just inside the eleven allowed.
    EXPECT_TRUE(advanceUntil([this] { return videos.player->state() == State::End; }, 11));
    EXPECT_EQ(videos.player->volume(), 1);
    EXPECT_EQ(videos.loaded, clips.first(1));
    // Ending the round is the selector's part, so a guest whose clip is over sends nothing.
    EXPECT_EQ(socket.count("game", "roundOver"), 0);
}

TEST_F(LaughChallengeTest, ClosesWhenThereIsNothingToWatch)
{
    gather(2);
    const std::function<void()> mishaps[]
        = {[this] { videos.isBroken = true; }, [this] { content.clear(); }, [this] { backend.fail("content/get"); }};
    for (const auto &mishap : mishaps) {
        mishap();
        pick("laugh_challenge");
        await("couldNotLoad", 8);
        EXPECT_EQ(gameScene(), nullptr);
        // The notice has to be gone before the next pass, or that pass would find the old one and
        // succeed at once.
        awaitGone("couldNotLoad");
    }
    EXPECT_EQ(socket.count("playerState", "couldNotLoadGame"), 3);
}

TEST_F(LaughChallengeTest, TheAudienceWearsNoMutedSigns)
{
    gather(3);
    receiveFrom("2", "playerState", {{"state", "muteMic"}});
    ASSERT_TRUE(driver.shows("micMuted"));
    pick("laugh_challenge");
    await("blackVideoBG");
    EXPECT_FALSE(driver.shows("micMuted"));
}

TEST_F(LaughChallengeTest, ASelectorWhoNeverEndsTheClipEndsItWithAWord)
{
    gather(3);
    say("2", "loadGame", {{"game", "laugh_challenge"}});
    awaitSent("ready");
    advance(1);
    say("2", "start", {{"laughVideosURL", {clips[0]}}});
    await("blackVideoBG");
    // The selector is among the others here, so it does report its clip. Its silence begins only
    // after the clip.
    allSay("videoLoaded");
    say("2", "startTime", {{"startTime", serverTime()}});
    ASSERT_TRUE(advanceUntil([this] { return videos.player->state() == State::End; }, 20));

    // Only the selector's "roundOver" moves every device on to the points.
    expectGivenUpOn("2", 6, 3);
}

TEST_F(LaughChallengeTest, ASelectorWhoEndsTheClipAndNeverLoadsTheNextEndsItWithAWord)
{
    gather(3);
    say("2", "loadGame", {{"game", "laugh_challenge"}});
    awaitSent("ready");
    advance(1);
    say("2", "start", {{"laughVideosURL", {clips[0], clips[1]}}});
    await("blackVideoBG");
    allSay("videoLoaded");
    say("2", "startTime", {{"startTime", serverTime()}});
    ASSERT_TRUE(advanceUntil([this] { return videos.player->state() == State::End; }, 20));
    say("2", "roundOver");

    // The next round starts once every device has its clip, and the selector's never says so.
    awaitSent("videoLoaded", 8);
    // With this device and "3" ready, "2" is the only one still waited for.
    say("3", "videoLoaded");
    expectGivenUpOn("2", 12, 6);
}

// The clips come from a web server of their own, which may hang while the backend answers: no round waits on it.
TEST_F(LaughChallengeTest, TheSelectorsClipThatNeverLoadsEndsTheGameWithAWordForAll)
{
    videos.loadSeconds = 1000;
    play("laugh_challenge", 3);
    say("2", "videoLoaded");
    say("3", "videoLoaded");
    // The notice may come no earlier than two seconds before the player's patience ends and no
    // later than one second after.
    advance(VideoPlayer::patienceSeconds - 2);
    EXPECT_EQ(socket.count("playerState", "couldNotLoadGame"), 0);
    await("couldNotLoad", 3);
    EXPECT_EQ(socket.count("playerState", "couldNotLoadGame"), 1);
    EXPECT_EQ(gameScene(), nullptr);
}

TEST_F(LaughChallengeTest, AClipThatStallsWhileItIsWatchedEndsItsRoundAndTheGameGoesOn)
{
    for (const bool isSelector : {true, false}) {
        SCOPED_TRACE(isSelector ? "the selector's clip" : "another's clip");
        videos.stallAt = 2;
        if (isSelector) {
            play("laugh_challenge", 3);
            allSay("videoLoaded");
        } else {
            gather(3);
            say("2", "loadGame", {{"game", "laugh_challenge"}});
            awaitSent("ready");
            advance(1);
            say("2", "start", {{"laughVideosURL", {clips[0], clips[1]}}});
            // Only this device's report is awaited. The selector's "startTime" is enough to start
            // the clip on a guest.
            awaitSent("videoLoaded", 5);
            say("2", "startTime", {{"startTime", serverTime()}});
        }
        await("videoPlayer", 15);
        // Stopped at two seconds of the four, the clip is given up on after the player's patience.
        advance(2 + VideoPlayer::patienceSeconds - 1);
        EXPECT_EQ(socket.count("game", "roundOver"), 0);
        if (isSelector) {
            awaitSent("roundOver", 2);
        } else {
            // A guest's failed clip only changes its player's state. The round ends when the
            // selector says so.
            EXPECT_TRUE(advanceUntil([this] { return videos.player->state() == State::Failed; }, 2));
            say("2", "roundOver");
        }
        // The next clip must be able to play, or the following round would stall in the same way.
        videos.stallAt.reset();
        allSay("videoLoaded");
        allSay("startNextRound");
        // A stalled clip still gives a point to everyone who did not laugh.
        EXPECT_TRUE(advanceUntil([this] { return points() == QList{1, 1, 1}; }, 5));
        EXPECT_FALSE(driver.shows("couldNotLoad"));
        EXPECT_FALSE(driver.shows("closedGameGroup"));
        // Leaves the game and lets the closing finish, so that the second pass can open it anew in
        // the other role.
        room()->closingGame();
        advance(3);
    }
}
