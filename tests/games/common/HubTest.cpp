/*
 * Follows a game through the hub: a pick is relayed, every device loads, the selector starts the
 * game, and a failed load or the games button ends it. The tests speak for the other players and
 * check what this device sends, which scene it holds and what it shows. Where a player is to hold
 * up the load, neverLoaded is set before the load begins. Many waits are chosen to outlast the
 * limit of about eleven seconds on a load, so that a report or a start that should not come would
 * have had time to.
 */
#include "games/common/hub/UIGameInstructionsController.h"
#include "support/games/GameTest.h"

using HubTest = GameTest;

TEST_F(HubTest, RepeatsThePickAndGivesUpAfterElevenSeconds)
{
    neverLoaded = {"3"};
    gather(3);
    pick("whisper_challenge");
    advance(1.5);
    EXPECT_EQ(keysOf(socket.last("game", "loadGame")), "game state fullName uid userId channelId");
    EXPECT_EQ(driver.text("gameTitleText"), "Whisper Challenge");
    EXPECT_EQ(driver.text("timeoutCountdownText"), "10");
    shot("hub-loading");

    // The clock stands at 1.5 s here. At 1.5 + 9.5 = 11 s nothing has been reported yet, and at 12
    // s the one report has gone out. The request to load is sent three times over that time, but
    // counts as one load in the analytics.
    advance(9.5);
    EXPECT_EQ(socket.count("playerState", "couldNotLoadGame"), 0);
    advance(1);
    EXPECT_EQ(socket.count("game", "loadGame"), 3);
    EXPECT_EQ(socket.count("playerState", "couldNotLoadGame"), 1);
    EXPECT_EQ(gameScene(), nullptr);
    EXPECT_TRUE(driver.shows("couldNotLoad"));
    EXPECT_EQ(analytics.events.count("loadGame"), 1);
    EXPECT_EQ(analytics.events.count("gameSession"), 0);
    shot("hub-could-not-load");
    awaitGone("couldNotLoad", 5);
}

TEST_F(HubTest, NoDeviceReportsThatAnotherHasLoaded)
{
    neverLoaded = {"3"};
    gather(3);
    pick("whisper_challenge");
    advance(2);
    // One of the two speaks for the other here. If that counted, everybody would have loaded and
    // "ready" would go out; instead the load runs into its time limit.
    sayAs("3", "2", "loadedGame", Json::object());
    advance(3);
    EXPECT_EQ(socket.count("game", "ready"), 0);
    await("couldNotLoad", 10);
}

// Whoever is left of a load that somebody has gone from says so, rather than go back to the room without a word or wait
// for a start that nobody will send: the loaded, and one who is loading still.
TEST_F(HubTest, APlayerWhoGoesBeforeTheStartEndsTheLoadWithAWordForAll)
{
    gather(4);
    for (const QString leaver : {"4", "3"}) {
        // The first round has this device loaded and waiting for player 4, who never loads. In the
        // second, player 3 goes right after the request, while this device is still loading.
        // Player 4 is gone by then, so the second round is played by three.
        const bool hasLoaded = leaver == "4";
        neverLoaded = {leaver};
        say("2", "loadGame", {{"game", "whisper_challenge"}});
        if (hasLoaded) {
            EXPECT_TRUE(advanceUntil([] { return room()->isGameLoaded(); }, 5));
        }
        EXPECT_TRUE(room()->isGameLoaded() == hasLoaded && room()->isGameLoading() != hasLoaded);
        dropPlayer(leaver);
        await("couldNotLoad", 1);
        EXPECT_EQ(gameScene(), nullptr);
        awaitGone("gameLoadingSplash", 2);
        // Long enough for any timer of the abandoned load to run out, so that a late "ready" would
        // be counted.
        advance(50);
        EXPECT_EQ(socket.count("game", "ready"), 0);
        awaitGone("couldNotLoad", 5);
    }
}

TEST_F(HubTest, GivesUpEvenWhenTheBackendHasGone)
{
    gather(2);
    pick("whisper_challenge");
    advance(0.5);
    // From here on nothing that this device sends comes back, so giving up has to rest on its own
    // clock.
    socket.relays = false;
    await("couldNotLoad", 15);
    awaitGone("gameLoadingSplash", 1);
}

// A backend that hangs for a few seconds and wakes loses the picks sent meanwhile: one sent after it wakes still comes
// back in time.
TEST_F(HubTest, APickWhoseBackendWakesWhileItWaitsLoadsWithoutAWord)
{
    gather(2);
    socket.relays = false;
    pick("whisper_challenge");
    advance(7);
    // The pick has waited 7 s by now. Loading must begin within 5 more, and waiting for the
    // backend ends with it.
    socket.thaw();
    EXPECT_TRUE(advanceUntil([] { return room()->isGameLoading(); }, 5));
    EXPECT_FALSE(hub()->isWaitingForZib());
    EXPECT_TRUE(advanceUntil([] { return room()->isGameStarted(); }, 15));
    EXPECT_FALSE(driver.shows("couldNotLoad"));
}

TEST_F(HubTest, IgnoresAPickOfAGameThatItDoesNotKnow)
{
    gather(2);
    // A name that looks like a path and a number in place of a name: neither is a game of the
    // catalogue, so neither may begin a load.
    say("2", "loadGame", {{"game", "../chess"}});
    say("2", "loadGame", {{"game", 7}});
    frames(2);
    EXPECT_FALSE(room()->isGameLoading());
}

namespace {

/// Two players pick a game at once, and the backend relays one pick before the other.
struct TwoPicks
{
    const char *name;
    QStringList pickers; ///< In the order relayed; "me" is this player
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of its bytes.
void PrintTo(const TwoPicks &picks, std::ostream *out)
{
    *out << picks.name;
}

struct TwoPicksTest : HubTest, testing::WithParamInterface<TwoPicks>
{
};

// With the prefix left empty, a case reads as the test's name followed by "/ThisFirst". GoogleTest
// wants these names to be unique and made of plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, TwoPicksTest,
                         testing::Values(TwoPicks{"ThisFirst", {"me", "2"}}, TwoPicks{"ThisSecond", {"2", "me"}},
                                         TwoPicks{"TwoOthers", {"2", "3"}}),
                         [](const auto &info) { return info.param.name; });

} // namespace

TEST_P(TwoPicksTest, TheOneRelayedFirstSelectsOnEveryDevice)
{
    QStringList pickers = GetParam().pickers;
    // The parameters are set up before any fixture exists, so "me" stands in for the user id until
    // the test runs.
    pickers.replaceInStrings("me", selfuid);
    gather(3);
    const QStringList games{"whisper_challenge", "whisper_challenge_korea"};
    // In all three cases games[0] belongs to the pick that is relayed first, so the same scene
    // must win whoever picked it. The two frames let this player's pick come back before the other
    // one arrives.
    if (pickers[0] == selfuid) {
        pick(games[0]);
        frames(2);
        say(pickers[1], "loadGame", {{"game", games[1]}});
    } else {
        // This player's pick, if any, is on its way when the other's is relayed.
        if (pickers[1] == selfuid)
            pick(games[1]);
        say(pickers[0], "loadGame", {{"game", games[0]}});
        if (pickers[1] != selfuid)
            say(pickers[1], "loadGame", {{"game", games[1]}});
    }
    // Past the time limit on a load, so that a losing pick that was still waiting would have shown
    // itself.
    advance(13);

    const bool selects = pickers[0] == selfuid;
    EXPECT_EQ(hub()->gameSelectorUid(), pickers[0]);
    EXPECT_TRUE(scenes.contains("WhisperChallenge"));
    EXPECT_FALSE(scenes.contains("WhisperChallengeKorea"));
    EXPECT_EQ(socket.count("game", "loadGame") > 0, selects) << "Only the selector asks the others to load.";
    EXPECT_EQ(socket.count("game", "start"), selects ? 1 : 0);
}

TEST_F(HubTest, ALateJoinerLoadsOnceAndPlaysFromTheNextStart)
{
    neverLoaded = {"2"};
    gather(2);
    const Json running{{"game", "whisper_challenge"}};
    // While this is false, hearing of the running game loads nothing; the same news loads it once
    // the flag is set.
    room()->setIsReadyToPlay(false);
    say("2", "in_game", running);
    frames(2);
    EXPECT_EQ(gameScene(), nullptr);

    room()->setIsReadyToPlay(true);
    // Each of the 90 messages names the running game. The first is enough to load it, and the
    // others must not load it again.
    for (int frame = 0; frame < 90; ++frame) {
        say("2", "next_round", running);
        frames();
    }
    EXPECT_EQ(analytics.events.count("loadGame"), 1);
    EXPECT_EQ(socket.count("game", "ready"), 0);
    EXPECT_FALSE(hub()->isJoystickExit()) << "The others' game is not the newcomer's to end.";
    EXPECT_TRUE(driver.shows("waitingForOtherPlayersText"));
    shot("hub-waiting");

    // The newcomer is let in by being among the players of the new start.
    say("2", "play_again");
    say("2", "start", {{"answer", "Hi"}, {"players", {"2", selfuid}}});
    await("guesserUIGroup", 7);
    EXPECT_FALSE(driver.shows("waitingForOtherPlayersText"));
    EXPECT_TRUE(hub()->isJoystickExit());
}

TEST_F(HubTest, AFailedLoadEndsOnlyTheGameThatFailed)
{
    play("whisper_challenge", 3);
    addPlayer("7");
    // A report counts only if it comes from somebody in the room and names both the running game
    // and the player who selected it. Each of the four below fails on at least one of these, and
    // the last one in this test passes on all.
    const auto report = [this](const QString &uid, const QString &game, const QString &selector) {
        receiveFrom(uid, "playerState", {{"state", "couldNotLoadGame"}, {"game", game}, {"gameSelectorUid", selector}});
        frames(2);
    };
    // A newcomer's own pick, another game, a stranger, another's load of the same game.
    report("7", "bad_jokes", "7");
    report("2", "bad_jokes", selfuid);
    report("77", "whisper_challenge", selfuid);
    report("2", "whisper_challenge", "2");
    EXPECT_NE(gameScene(), nullptr);
    // The newcomer who picked is told what is on.
    EXPECT_EQ(socket.count("game", "in_game"), 0);
    // The count above was still 0, so this answer is owed to the newcomer's pick.
    say("7", "loadGame", {{"game", "dodgeball"}});
    EXPECT_EQ(socket.last("game", "in_game")["game"], "whisper_challenge");
    EXPECT_FALSE(driver.shows("couldNotLoad"));

    report("2", "whisper_challenge", selfuid);
    EXPECT_EQ(gameScene(), nullptr);
    EXPECT_TRUE(driver.shows("couldNotLoad"));
}

TEST_F(HubTest, ANewcomerByLinkSeesThatAGameIsOnAndCannotStartAnother)
{
    neverLoaded = {"2", "3"};
    application.startLink = "zib://join?c=party";
    gather(3);
    say("2", "in_game", {{"game", "whisper_challenge"}});
    await("waitingForOtherPlayersText", 3);

    pick("dodgeball");
    hub()->onTapGamesListButton();
    await("closedGameGroup", 1);
    EXPECT_EQ(driver.text("closedGameGroup"), "It's the others' game,\nso it's theirs to end.");
    advance(0.5);
    shot("hub-newcomer-taps-games");
    // Had the pick of dodgeball been taken up, its requests or its failure would have come out by
    // now.
    advance(12);
    EXPECT_EQ(socket.count("game", "loadGame"), 0);
    EXPECT_FALSE(lobby.showsGames);
    EXPECT_TRUE(scenes.contains("WhisperChallenge"));
    EXPECT_EQ(socket.count("playerState", "couldNotLoadGame"), 0);
}

TEST_F(HubTest, ANewcomerWhoPicksBeforeHearingOfTheGameThatIsOnGivesWayToIt)
{
    neverLoaded = {"2", "3"};
    gather(3);
    pick("dodgeball");
    EXPECT_TRUE(advanceUntil([this] { return scenes.contains("Dodgeball"); }, 2));
    say("2", "in_game", {{"game", "whisper_challenge"}});
    await("waitingForOtherPlayersText", 3);
    EXPECT_FALSE(scenes.contains("Dodgeball"));
    EXPECT_TRUE(scenes.contains("WhisperChallenge"));
    // The load of dodgeball was dropped halfway. If its time limit still ran, it would report a
    // failure within these 12 s and take the others' game down here.
    advance(12);
    EXPECT_EQ(socket.count("playerState", "couldNotLoadGame"), 0);
    EXPECT_TRUE(scenes.contains("WhisperChallenge"));
}

TEST_F(HubTest, TheGamesButtonOpensTheListOrAsksToEndTheGame)
{
    gather(2);
    hub()->enableGamesListButtonCooldown();
    hub()->onTapGamesListButton();
    EXPECT_FALSE(lobby.showsGames);
    // The first tap fell within the cooldown and did nothing. The same tap works once it is over.
    advance(2.5);
    hub()->onTapGamesListButton();
    EXPECT_TRUE(lobby.showsGames);

    pick("whisper_challenge");
    advance(1);
    // The game is picked but not yet in play, so there is neither a list to open nor a game to
    // end.
    hub()->onTapGamesListButton();
    EXPECT_FALSE(lobby.showsGames || driver.shows("endGameWarning"));

    await("timerText");
    tap("instructionsButton");
    advance(0.5);
    EXPECT_TRUE(driver.showsText("Mouth the phrase"));
    // The card beside it is too small to be read, so it shows no text at all.
    EXPECT_FALSE(driver.showsText("read your lips"));
    shot("hub-instructions");
    // The canvas is 750 wide, so a card in the middle has its centre at 375.
    const auto isInTheMiddle = [this](const QString &card) { return qAbs(driver.rect(card).center().x() - 375) < 1; };
    drag("step0", {-300, 0}, 1);
    advance(1);
    EXPECT_TRUE(isInTheMiddle("step1"));
    EXPECT_TRUE(driver.showsText("read your lips"));
    tap("ScrollNext");
    advance(0.5);
    EXPECT_TRUE(isInTheMiddle("step2"));
    tap("hideInstructions");

    hub()->onTapGamesListButton();
    advance(0.5);
    shot("hub-end-game");
    tap("onTapCloseEndGameWarning");
    advance(1);
    EXPECT_NE(gameScene(), nullptr);
}

TEST_F(HubTest, OffersFriendshipToStrangersOutsideGames)
{
    lobby.friends = {userIdOf("2")};
    gather(3);
    // Player 2 is a friend and player 3 a stranger, so at most the second entry ever holds an id.
    // It goes while a game is on, comes back when the game closes, and goes for good once the
    // stranger is invited.
    const auto offered = [] {
        return QStringList{room()->tile("2")->addFriendUserId(), room()->tile("3")->addFriendUserId()};
    };
    const QStringList onlyTheStranger{"", userIdOf("3")};
    EXPECT_EQ(offered(), onlyTheStranger);

    pick("whisper_challenge");
    advance(1);
    EXPECT_EQ(offered(), (QStringList{"", ""}));
    hub()->closeGame();
    EXPECT_EQ(offered(), onlyTheStranger);
    hub()->hideAddFriendButtonAfterUserInvite(userIdOf("3"));
    EXPECT_EQ(offered(), (QStringList{"", ""}));
}
