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

TEST_P(GameFlowTest, AStartThatNeverComesEndsIt)
{
    gather(2);
    say("2", "loadGame", {{"game", id}});
    await("couldNotLoad", 41);
    expectClosed();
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
    EXPECT_TRUE(advanceUntil([] { return Globals::channelId == "home2" && room()->uids().size() == 1; }, 10));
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

    say("2", "loadGame", {{"game", "whisper_challenge"}, {"fullName", "Player 2"}});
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
