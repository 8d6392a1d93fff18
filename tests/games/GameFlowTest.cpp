#include "core/config/Config.h"
#include "games/AllGames.h"

struct GameFlowTest : AllGamesTest
{
    /// The player is back in the room as if there had been no game, and can pick the next.
    void expectClosed()
    {
        EXPECT_TRUE(advanceUntil([this] { return !gameScene(); }, 1));
        awaitGone("gameLoadingSplash", 1);
        EXPECT_FALSE(room()->isGameStarted() || room()->isGameLoaded() || room()->isGameLoading());
        EXPECT_FALSE(hub()->isPlayingGame() || AudioController::instance()->isSilenced());
        EXPECT_FALSE(PlayerLayoutsController::instance()->isHeldByGame() || room()->isPictureSizeHeld());
        EXPECT_FALSE(AudioController::instance()->muteAudio());
        EXPECT_EQ(PlayerLayoutsController::instance()->uidsBySlot().mid(1), room()->otherUserIds());
    }
};
FOR_ALL_GAMES(GameFlowTest);

TEST_P(GameFlowTest, StartsOnceAllAreReadyAndEndsForEveryone)
{
    play(id, 3);
    EXPECT_EQ(keysOf(socket.last("game", "loadedGame")), "game state uid userId channelId");
    EXPECT_THAT(keysOf(socket.last("game", "ready")).toStdString(),
                testing::MatchesRegex("game readyuid state .*uid channelId userId"));
    EXPECT_EQ(socket.last("game", "start")["game"], GetParam().id);

    advance(6);
    EXPECT_EQ(socket.count("game", "loadGame"), 1);
    EXPECT_EQ(socket.count("game", "ready"), 1);
    EXPECT_EQ(socket.count("game", "start"), 1);

    hub()->onTapGamesListButton();
    tap("onTapEndGameWarning");
    EXPECT_EQ(socket.last("game", "closeGame")[GetParam().closeNameKey], "Me Myself");
    expectClosed();
    await("closedGameGroup", 1);
    EXPECT_EQ(driver.text("closedGameGroup"), "Me Myself\nended the game");
    advance(0.5);
    shot("notice-ended-" + id);
    EXPECT_EQ(analytics.events.count("gameSession"), 1);
}

TEST_P(GameFlowTest, StartsWithoutAPlayerWhoIsNeverReady)
{
    neverReady = {"3"};
    gather(3);
    pick(id);
    awaitSent("ready");
    advance(10.9);
    EXPECT_EQ(socket.count("game", "start"), 0);
    awaitSent("start", 0.3);

    // Nor does that player end it by going.
    advance(8);
    dropPlayer("3");
    advance(2);
    EXPECT_NE(gameScene(), nullptr);
    EXPECT_EQ(room()->uids(), (QStringList{selfuid, "2"}));
}

// Whoever ends the game is named as the room knows them, whatever name their message gives.
TEST_P(GameFlowTest, AnEndIsToldInItsSendersOwnName)
{
    play(id, 3);
    say("3", "closeGame", {{GetParam().closeNameKey, "Player 2"}});
    await("closedGameGroup", 2);
    EXPECT_EQ(driver.text("closedGameGroup"), "Player 3\nended the game");
}

TEST_P(GameFlowTest, NoDeviceIsReadyOrStartsForAnother)
{
    neverReady = {"2"};
    gather(3);
    pick(id);
    awaitSent("ready");
    // "3" says that "2" is ready, and then that the picker has started.
    sayAs("2", "3", "ready", {{"readyuid", "2"}, {"fullName", "Player 2"}});
    sayAs(selfuid, "3", "start", {{"players", {"3", "2", selfuid}}});
    advance(5);
    EXPECT_EQ(socket.count("game", "start"), 0);
    EXPECT_FALSE(room()->uidsReady.contains("2"));
    EXPECT_FALSE(room()->isGameStarted());

    // Nor may anybody outside the channel end the game.
    socket.receive("game",
                   {{"state", "closeGame"}, {"uid", "3"}, {"userId", "stranger"}, {GetParam().closeNameKey, "X"}});
    advance(1);
    EXPECT_NE(gameScene(), nullptr);
}

TEST_P(GameFlowTest, TellsANewcomerWhatThePartyHasSeen)
{
    play(id, 2);
    advance(5);
    socket.clearSent();
    addPlayer("3");
    say("3", "loadedGame");
    say("3", "loadedGame");
    frames(2);
    const bool keepsDeck = id != "dodgeball" && id != "reactionTime";
    EXPECT_EQ(socket.count("game", "seen"), keepsDeck ? 1 : 0);
    if (keepsDeck) {
        const Json decks = socket.last("game", "seen")["decks"];
        ASSERT_EQ(decks.size(), 1);
        EXPECT_TRUE(decks.begin()->is_array());
    }
}

// Two who come at once: the one whose game has loaded first sees the other come too.
TEST_P(GameFlowTest, OneWhoWatchesTheOthersGameSeesEveryoneWhoComesAfter)
{
    gather(3);
    room()->setIsReadyToPlay(true);
    neverLoaded = {"2", "3"};
    say("2", "in_game", {{"game", id}});
    awaitSent("loadedGame", 3);
    advance(1);
    addPlayer("4");
    advance(4);
    for (const QString uid : {"2", "3", "4"})
        EXPECT_TRUE(driver.shows(uid)) << uid.toStdString();
}

TEST_P(GameFlowTest, OnlyThePickerStarts)
{
    gather(2);
    say("2", "loadGame", {{"game", id}});
    advance(20);
    EXPECT_GT(socket.count("game", "ready"), 3);
    EXPECT_EQ(socket.count("game", "start"), 0);

    dropPlayer("2");
    expectClosed();
    EXPECT_EQ(analytics.events.count("gameSession"), 0);
}

TEST_P(GameFlowTest, AStartThatNeverComesEndsItWithAWordForAll)
{
    // The selector's device stays online and never starts: after the last "ready", or the time for them.
    gather(3);
    say("2", "loadGame", {{"game", id}});
    awaitSent("ready", 5);
    expectGivenUpOn("2", Config::TIMEOUT_GAME_READY + 1 + 6, 3);
    expectClosed();
}

TEST_P(GameFlowTest, OneWhoAsksToPlayAgainAndNeverStartsEndsItWithAWordForAll)
{
    if (id == "dodgeball")
        GTEST_SKIP() << "Dodge Ball goes on until it is ended.";
    play(id, 3);
    advance(2);
    say("2", "play_again");
    expectGivenUpOn("2", 6, 3);
    expectClosed();
}

TEST_P(GameFlowTest, AStateThatWaitsOnOneOtherDeviceEndsWithAWordWhenItNeverActs)
{
    // Whose device stays silent once "2" has picked the game and started it, with the turns in the order 2, 3, this.
    // Reaction Time waits for every device to track the face; Laugh Challenge for the selector to name the moment;
    // the games of turns for the one who stands in for a silent turn.
    const QHash<QString, QString> silent{{"bad_jokes", "3"},         {"draw", "3"},
                                         {"laugh_challenge", "2"},   {"reactionTime", "2"},
                                         {"whisper_challenge", "3"}, {"whisper_challenge_korea", "3"}};
    if (!silent.contains(id))
        GTEST_SKIP() << "Its states are tried in its own tests, or it waits on nobody.";
    gather(3);
    say("2", "loadGame", {{"game", id}});
    awaitSent("ready", 5);
    advance(1);
    say("2", "start",
        {{"players", {"2", "3", selfuid}},
         {"laughVideosURL", {"https://clips.example/one.mp4"}},
         {"answer", "first"},
         {"word", "first"}});
    expectGivenUpOn(silent[id], 10, 110);
    expectClosed();
}

TEST_P(GameFlowTest, TheOthersWordThatThisDeviceWentQuietEndsItHereWhenItWakes)
{
    play(id, 3);
    advance(2);
    // A word about somebody who is not here is nobody's.
    say("3", "stalled", {{"stalledUid", "77"}});
    advance(1);
    ASSERT_NE(gameScene(), nullptr);
    say("3", "stalled", {{"stalledUid", selfuid}});
    expectClosed();
    await("closedGameGroup", 1);
    EXPECT_EQ(driver.text("closedGameGroup"), "Your app stopped\nanswering");
    advance(0.5);
    shot("notice-stalled-" + id);
}

TEST_P(GameFlowTest, AReadyPlayerDrops)
{
    play(id, 3);
    advance(4);
    dropPlayer("3");
    EXPECT_EQ(room()->uids(), (QStringList{selfuid, "2"}));
    if (GetParam().endsWhenAPlayerDrops) {
        expectClosed();
        EXPECT_FALSE(driver.shows("closedGameGroup"));
    } else {
        advance(2);
        EXPECT_NE(gameScene(), nullptr);
    }
}

TEST_P(GameFlowTest, ANewcomerIsToldOfTheGameAndMayGoAgain)
{
    play(id, 2);
    advance(4);
    addPlayer("7");
    advance(4);
    EXPECT_EQ(socket.count("game", "in_game"), 1);
    EXPECT_EQ(socket.last("game", "in_game")["game"], GetParam().id);
    dropPlayer("7");
    advance(1);
    EXPECT_NE(gameScene(), nullptr);
    EXPECT_EQ(room()->uids(), (QStringList{selfuid, "2"}));
}

TEST_P(GameFlowTest, LeavingTheChannelEndsIt)
{
    play(id, 3);
    advance(4);
    room()->onTapLeaveChannel();
    expectClosed();
    EXPECT_TRUE(advanceUntil([] { return room()->channelId() == "home2" && room()->uids().size() == 1; }, 10));
}

TEST_P(GameFlowTest, SigningOutEndsIt)
{
    play(id, 3);
    advance(4);
    room()->leaveChannel(true);
    expectClosed();
}

TEST_P(GameFlowTest, AGameForOneStaysOneForWhoeverJoinsAndGivesWayToTheirPick)
{
    if (!GetParam().hasModeForOne)
        return;
    play(id, 1);
    addPlayer("2");
    advance(5);
    EXPECT_EQ(socket.count("game", "in_game"), 0) << "Nobody would ever start it for the newcomer.";

    // The notice names the player as the room knows them, not as the pick does.
    say("2", "loadGame", {{"game", "whisper_challenge"}, {"fullName", "Player 3"}});
    EXPECT_TRUE(advanceUntil([this] { return scenes.contains("WhisperChallenge"); }, 2));
    EXPECT_EQ(Parser::getString(analytics.lastProperties["gameSession"], "game"),
              "singlePlayer_" + Config::GAME_SCENES[id]);
    await("closedGameGroup", 1);
    EXPECT_EQ(driver.text("closedGameGroup"), "Player 2\nstarted Whisper Challenge");
}

TEST_P(GameFlowTest, TheNoticeOfAPickLeavesTheLoadingGamesTitleAndRulesInView)
{
    play("draw", 1);
    addPlayer("2");
    advance(2);
    say("2", "loadGame", {{"game", id}, {"fullName", "Player 2"}});
    await("closedGameGroup", 1);
    advance(1);
    shot("notice-over-" + id);
    const QRectF notice = driver.rect("closedGameGroup");
    // Some games have no rules to show.
    for (const char *name : {"gameTitleText", "gameLoadingInstructionsGroup", "timeoutCountdownText"}) {
        const QRectF rect = driver.rect(name);
        EXPECT_FALSE(notice.intersects(rect)) << name << " at " << rect.y() << " to " << rect.bottom();
    }
}

TEST_P(GameFlowTest, OpensWithoutTheVideoService)
{
    if (!GetParam().playsAlone)
        return;
    channel.isReachable = false;
    loadRoom("import Zib.Games.Common\nHubLayer { anchors.fill: parent }");
    handOver();
    ASSERT_TRUE(advanceUntil([] { return room()->cantConnectVideoChannel(); }));

    pick(id);
    EXPECT_TRUE(advanceUntil([this] { return game() && game()->isGameInProgress(); }, 10));
    awaitGone("gameLoadingSplash", 5);
    EXPECT_EQ(socket.count("game", "loadGame"), 0);
    room()->closingGame();
    expectClosed();
}

TEST_P(GameFlowTest, AGameForOneGoesOnWhenANewcomerComesAndGoes)
{
    if (!GetParam().playsAlone)
        return;
    play(id, 1);
    channel.joins.clear();
    addPlayer("2");
    advance(3);
    dropPlayer("2");
    advance(5);
    EXPECT_NE(gameScene(), nullptr);
    EXPECT_TRUE(room()->isGameStarted());
    EXPECT_EQ(channel.joins, QStringList{}) << "The player stays in their channel.";
}

// Every device loads a game once the backend has relayed its pick, so a backend that hangs leaves even the picker's
// own device waiting on it.
TEST_P(GameFlowTest, APickThatTheBackendDoesNotRelaySaysWhatItWaitsForAndEndsWithAWord)
{
    gather(3);
    socket.relays = false;
    pick(id);
    await("gameLoadingSplash", 1);
    advance(1);
    EXPECT_EQ(driver.text("gameTitleText"), Config::GAME_NAMES[id]);
    EXPECT_EQ(driver.text("loadingStatusText"), "Waiting for Zib…");
    shot("pick-unrelayed-" + id);
    advance(8);
    EXPECT_FALSE(driver.shows("couldNotLoad"));
    await("couldNotLoad", 2);
    EXPECT_EQ(driver.text("couldNotLoad"), "Zib can’t be reached, so the game didn’t start. Try again soon.");
    expectClosed();
    EXPECT_EQ(analytics.events.count("loadGame"), 0);

    // The backend wakes and relays the pick after all: the others are told to call it off, and here it loads nothing.
    const Json report = socket.last("playerState", "couldNotLoadGame");
    EXPECT_EQ(report["game"], id.toStdString());
    EXPECT_EQ(report["gameSelectorUid"], selfuid.toStdString());
    socket.thaw();
    socket.receive("game", socket.last("game", "loadGame"));
    frames(2);
    EXPECT_FALSE(room()->isGameLoading() || driver.shows("gameLoadingSplash"));

    // A pick made once it answers loads as ever.
    awaitGone("couldNotLoad", 5);
    pick(id);
    EXPECT_TRUE(advanceUntil([] { return room()->isGameLoaded(); }, 5));
    EXPECT_FALSE(hub()->isWaitingForZib());
}
