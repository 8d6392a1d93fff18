/*
 * Plays the game in which the guesser wears an object that the others see, from the guesser's
 * device, a judge's, a latecomer's and a lone player's. A turn goes from the pick of the guesser
 * through "getAnswer" and verdicts, each with its count of earlier judgements, to the guesser's
 * "endGame", from which the results are built. Many tests send a message too late, too early or
 * from the wrong player, and check that the turn is unharmed. Others follow which objects have
 * been seen across turns, games and devices, and how a player who joins late or comes back is
 * introduced.
 */
#include "games/guessing/GuesserGameTest.h"
#include "games/guessing/whatami/UIWhatAmIController.h"

struct WhatAmITest : GuesserGameTest
{
    /// This device comes into the game of "2" and "3", as one who joins late or comes back after a crash does.
    void joinLate()
    {
        gather(3);
        room()->setIsReadyToPlay(true);
        neverLoaded = {"2", "3"};
        // This message alone brings the device into a game already running, so it has missed the
        // pick, the countdown and the others' names.
        say("2", "in_game", {{"game", "what_am_i"}});
        advance(2);
    }
};

TEST_F(WhatAmITest, TheGuesserSeesAnObjectOnlyOnceItIsJudged)
{
    play("what_am_i", 2);
    EXPECT_EQ(keysOf(socket.last("game", "ready")),
              "game readyuid state gameSelectorUid fullName username profileImage uid channelId userId");
    // There are two pictures: the one this player sees and the one sent to the others. Only the
    // latter may change while the object is unjudged.
    const QImage bare = ownPicture();
    select(selfuid);
    advance(1.5);
    const QString first = lastAnswer();
    EXPECT_TRUE(ownPicture() == bare && sentPicture() != bare);
    EXPECT_FALSE(driver.showsText(first));
    shot("whatami-guesser");

    // Further judgements made on the same object come too late.
    judge("2", "correct", 0);
    advance(1);
    EXPECT_EQ(driver.text("guessText"), first);
    EXPECT_TRUE(ownPicture() != bare);
    shot("whatami-reveal");
    judge("3", "correct", 0);
    advance(0.7);
    judge("2", "correct", 0);
    // The next object comes between 1.7 and 2.2 seconds after the verdict. The two late judgements
    // before it must neither hurry it nor count for it.
    const QString second = Parser::getString(awaitSent("getAnswer", 0.5), "answer");
    // The new object is hidden from its wearer again, after the last one was revealed.
    EXPECT_TRUE(ownPicture() == bare);

    advance(1);
    judge("2", "passed", 1);
    advance(2.2);
    const QString third = lastAnswer();
    // The verdict falls in the last second, so the turn ends while its reveal would still be
    // running. It must count all the same.
    ASSERT_TRUE(advanceUntil([this] { return driver.text("timerText") == "1"; }));
    judge("2", "correct", 2);
    const Json end = awaitSent("endGame", 1.1);
    EXPECT_EQ(keysOf(end), "game state answers correct passed uid userId channelId");
    // Passed objects are told by their index in the answers, as text: the second object is "1".
    EXPECT_EQ(end["passed"], Json::array({"1"}));
    advance(3);
    // The verdict in the last second deals no further object.
    EXPECT_EQ(socket.count("game", "getAnswer"), 3);
    EXPECT_EQ(title(), "You got 2 right!");
    EXPECT_EQ(rows(), (QStringList{first, '(' + second + ')', third}));
    shot("whatami-results");

    // The next guesser is picked with nothing on anybody's head.
    tap("playAgainButton");
    advance(0.5);
    EXPECT_TRUE(sentPicture() == bare);
    select(selfuid);
    EXPECT_EQ(socket.count("game", "start"), 2);
    const Json again = awaitSent("endGame");
    // Nobody judges in this turn, so its one object is neither correct nor passed, and nothing is
    // left over from the turn before.
    EXPECT_EQ(again["answers"].size(), 1);
    EXPECT_TRUE(again["correct"].empty() && again["passed"].empty());
}

TEST_F(WhatAmITest, AClueGiverJudgesUntilTheGuesserGoes)
{
    play("what_am_i", 6);
    advance(1);
    shot("whatami-select");
    // This device is the selector, so a pick by "2" changes nothing, and the selection is still
    // open for the next line.
    say("2", "select_guesser", {{"guesserUid", "77"}});
    select("2");
    say("2", "getAnswer", {{"answer", "<b>Taco"}});
    advance(1);
    // Text from another device is shown as it came, and not read as markup.
    EXPECT_EQ(driver.text("answerText"), "<b>Taco");
    EXPECT_TRUE(driver.shows("clueGiverToolTips"));
    shot("whatami-clues");

    tap("correctButton");
    // One verdict shuts both buttons, or a second tap could judge the same object again.
    EXPECT_FALSE(driver.canTap("passButton"));
    EXPECT_EQ(keysOf(socket.last("game", "correct")),
              "game state isGameInProgress currentIndex time uid userId channelId");

    // A judge who leaves does not end the turn, unlike the guesser further down.
    dropPlayer("6");
    say("2", "endGame", {{"answers", {"A", "B", "C"}}, {"correct", {"A"}}, {"passed", {"1", "x", "-1", "99"}}});
    advance(1);
    // Of the passed entries only "1" is an index into the three answers, and it marks B; the
    // others are ignored. C was neither guessed nor passed, and counts as missed too.
    EXPECT_EQ(rows(), (QStringList{"A", "(B)", "(C)"}));
    EXPECT_EQ(title(), "Player 2 got 1 right!");

    say("3", "play_again");
    say("3", "start");
    await("playerSelectingGuesser");
    EXPECT_EQ(driver.text("playerSelectingGuesser"), "Player 3 is selecting the guesser");
    EXPECT_FALSE(driver.shows("guesserSelectionBox"));
    say("3", "select_guesser", {{"guesserUid", "4"}});
    await("correctButton");
    // The tips came up in this player's first turn as a judge and are not repeated.
    EXPECT_FALSE(driver.shows("clueGiverToolTips"));
    // Without the guesser there is no turn to go on with, so the game closes for everybody.
    dropPlayer("4");
    EXPECT_TRUE(advanceUntil([this] { return !gameScene(); }, 1));
}

TEST_F(WhatAmITest, NobodyPicksShowsJudgesOrScoresInAnothersPlace)
{
    play("what_am_i", 3);
    // The message names the selector but comes from "2", and the true sender decides.
    sayAs(selfuid, "2", "select_guesser", {{"guesserUid", "2"}});
    advance(1);
    EXPECT_FALSE(driver.shows("countdown"));
    select("2");

    // "3" shows an answer, and "2" judges the one on their own head.
    sayAs("2", "3", "getAnswer", {{"answer", "Taco"}});
    frames(2);
    // The forged answer was dropped. This has to be checked before the real one comes, which would
    // cover it up.
    EXPECT_EQ(game<GuesserGame>()->answer(), "");
    say("2", "getAnswer", {{"answer", "Kite"}});
    frames(2);
    EXPECT_EQ(game<GuesserGame>()->answer(), "Kite");
    judge("2", "correct", 0);
    frames(2);
    // The guesser may not judge, so the object stays open, and the verdict of "3" still finds it
    // unjudged.
    EXPECT_EQ(game<GuesserGame>()->verdict(), GuesserGame::Open);
    judge("3", "passed", 0);
    frames(2);
    EXPECT_EQ(game<GuesserGame>()->verdict(), GuesserGame::Passed);

    // Only the guesser's device keeps the score.
    sayAs("2", "3", "endGame", {{"answers", {"Kite"}}, {"correct", {"Kite"}}});
    advance(1);
    // The results must not come up on the word of a judge, even one who names the guesser as the
    // sender.
    EXPECT_NE(game<GuesserGame>()->phase(), GuesserGame::Results);
    say("2", "endGame", {{"answers", {"Kite"}}, {"correct", Json::array()}, {"passed", {"0"}}});
    advance(1);
    EXPECT_EQ(title(), "Player 2 got 0 right!");
}

TEST_F(WhatAmITest, AJudgeCanActOnEachObjectAsSoonAsItIsUp)
{
    play("what_am_i", 3);
    judgeAnswerAfterAnswer(2);
}

TEST_F(WhatAmITest, ANewcomerJoinsAtTheFirstJudgement)
{
    joinLate();
    say("2", "passed", {{"isGameInProgress", true}, {"time", 17}});
    advance(1.1);
    // The newcomer has no clock of its own and takes the 17 seconds from the judgement; 1.1
    // seconds later it reads 16.
    EXPECT_EQ(driver.text("timerText"), "16");
    EXPECT_EQ(keysOf(socket.last("game", "addPlayer")),
              "game state fullName username profileImage uid channelId userId");

    say("3", "endGame");
    await("scoreboard", 1);
    // Neither of the others has introduced themselves with "addPlayer" here. In the test of the
    // early pick both have, and there the button does come up.
    EXPECT_FALSE(driver.shows("playAgainButton"));
}

// One who comes in after the last judgement of a turn, or while it is over, says who they are once they are told who is
// there, or no selector could pick them.
TEST_F(WhatAmITest, ANewcomerWhoSawNoJudgementIsIntroduced)
{
    joinLate();
    // Forgets what was sent while joining, so that only an answer to the introductions is counted.
    socket.clearSent();
    for (const QString uid : {"2", "3"})
        say(uid, "addPlayer", {{"fullName", "Player " + uid}, {"username", "player" + uid}});
    frames();
    // Two introductions come in, and a single one goes out in reply.
    EXPECT_EQ(socket.count("game", "addPlayer"), 1);
}

// One who came back joins the turn under way; the selector, whose device started first, may pick before this one is
// done starting. The pick stands, whoever it names.
TEST_F(WhatAmITest, APickThatComesWhileThisDeviceStartsStands)
{
    joinLate();
    // A judgement is what lets the newcomer into the turn under way.
    judge("2", "passed", 0);
    advance(1);
    for (const QString uid : {"2", "3"})
        say(uid, "addPlayer", {{"fullName", "Player " + uid}, {"username", "player" + uid}});
    say("3", "endGame");
    await("scoreboard", 1);

    say("2", "play_again");
    say("2", "start");
    // So short a wait that the pick arrives before the start on this device is finished, which
    // takes seconds.
    advance(0.2);
    say("2", "select_guesser", {{"guesserUid", selfuid}});
    // The pick named this player, so a deal from here proves that it was kept. Had it been lost,
    // the device would still be waiting for one.
    const QString first = Parser::getString(awaitSent("getAnswer", 5), "answer");
    EXPECT_FALSE(first.isEmpty());
    judge("2", "correct", 0);
    EXPECT_EQ(awaitSent("endGame", 70)["correct"], Json::array({first.toStdString()}));
    await("playAgainButton", 2);

    say("2", "play_again");
    say("2", "start");
    advance(0.2);
    // The same early pick, but of somebody else: this device has to end up as a judge who can act.
    say("2", "select_guesser", {{"guesserUid", "3"}});
    advance(4);
    say("3", "getAnswer", {{"answer", "Kite"}});
    await("answerText", 1);
    EXPECT_TRUE(driver.canTap("correctButton"));
}

TEST_F(WhatAmITest, AloneEachTapTriesOnAnotherObject)
{
    play("what_am_i", 1);
    EXPECT_TRUE(driver.shows("tapAnywhereToolTip"));
    const QImage bare = ownPicture();
    auto *whatAmI = game<UIWhatAmIController>();

    QSet<QString> seen;
    // As many taps as there are objects must show each of them once, which the size of the set
    // proves.
    for (qsizetype left = whatAmI->defaultFaces().size(); left > 0; --left) {
        tap("screenTapObjectChange");
        seen.insert(whatAmI->wornObject());
    }
    EXPECT_EQ(seen.size(), whatAmI->defaultFaces().size());
    // One tap more than there are objects: the round begins again, and the player still wears
    // something.
    tap("screenTapObjectChange");
    advance(0.5);
    EXPECT_TRUE(driver.showsText(whatAmI->wornObject()));
    EXPECT_TRUE(ownPicture() != bare);
    // Alone there is no turn, so nothing is dealt to anybody.
    EXPECT_EQ(socket.count("game", "getAnswer") + socket.count("game", "start"), 0);
    shot("whatami-alone");
}

TEST_F(WhatAmITest, APlayerWhoComesBackDrawsNoneOfWhatThePartySawMeanwhile)
{
    gather(3);
    room()->setIsReadyToPlay(true);
    say("2", "in_game", {{"game", "what_am_i"}});
    awaitSent("loadedGame", 3);
    const QStringList all = game<UIWhatAmIController>()->defaultFaces();
    // Leaves five unseen objects, as many as are judged below.
    const QStringList seen = all.mid(0, all.size() - 5);
    // One device reports nothing seen and the other nearly everything. The empty list must not
    // stand for the party, so what counts is the two together.
    say("3", "seen", {{"decks", {{"what_am_i", Json::array()}}}});
    say("2", "seen", {{"decks", {{"what_am_i", seen}}}});

    say("2", "play_again");
    say("2", "start");
    await("playerSelectingGuesser");
    say("2", "select_guesser", {{"guesserUid", selfuid}});
    advance(4);
    for (int object = 0; object < 5; ++object) {
        judge("2", "passed", object);
        advance(2.1);
    }
    const QStringList drawn = Parser::getStringArray(awaitSent("endGame"), "answers");
    // The fifth verdict may deal a sixth object, which can only be one seen before, so just the
    // first five are checked.
    ASSERT_GE(drawn.size(), 5);
    for (const QString &object : drawn.mid(0, 5))
        EXPECT_FALSE(seen.contains(object)) << object.toStdString();
}

// One who comes back missed the handshake, where the players learn each other's names.
TEST_F(WhatAmITest, APlayerWhoComesBackIsToldWhoIsThereAndReadsTheirNames)
{
    play("what_am_i", 2);
    socket.clearSent();
    addPlayer("3");
    // A player who reports the game as loaded in mid-game is told who this one is.
    say("3", "loadedGame");
    frames();
    EXPECT_EQ(socket.count("game", "addPlayer"), 1);
    EXPECT_EQ(Parser::getString(socket.last("game", "addPlayer"), "fullName"), "Me Myself");
    // From here the roles change: this device is the one that comes back into a game of the
    // others.
    hub()->closeGame();
    dropPlayer("2");
    dropPlayer("3");
    advance(2);

    addPlayer("2");
    addPlayer("3");
    advance(2);
    room()->setIsReadyToPlay(true);
    say("2", "in_game", {{"game", "what_am_i"}});
    awaitSent("loadedGame", 3);
    for (const QString uid : {"2", "3"})
        say(uid, "addPlayer", {{"fullName", "Player " + uid}, {"username", "player" + uid}});
    say("2", "play_again");
    say("2", "start");
    await("playerSelectingGuesser");
    // The name can only come from the introductions, since this device was not there when the game
    // began.
    EXPECT_EQ(driver.text("playerSelectingGuesser"), "Player 2 is selecting the guesser");
    say("2", "select_guesser", {{"guesserUid", "3"}});
    advance(4);
    say("3", "endGame", {{"answers", {"Taco"}}, {"correct", {"Taco"}}});
    await("scoreboard");
    EXPECT_EQ(title(), "Player 3 got 1 right!");
    advance(1);
    shot("whatami-back-results");
    EXPECT_TRUE(driver.shows("playAgainButton"));
}

TEST_F(WhatAmITest, TheSelectorIsAskedToPickAtTheHeadOfTheListWhichLeavesTheRulesClear)
{
    play("what_am_i", 6);
    await("guesserSelectionBox");
    advance(0.5);
    EXPECT_EQ(driver.text("playerSelectingGuesser"), "Pick who's guessing");
    tap("instructionsButton");
    advance(1);
    shot("whatami-selecting-rules");
    EXPECT_FALSE(driver.rect("playerSelectingGuesser").intersects(driver.rect("howToPlay")));
}

TEST_F(WhatAmITest, AnObjectComesAgainOnlyOnceThePartyHasSeenAll)
{
    play("what_am_i", 2);
    const QStringList all = game<UIWhatAmIController>()->defaultFaces();
    // At 41 or more, at least 31 are left after the ten judged. One turn deals about 26, so the
    // unseen objects last into the second turn.
    ASSERT_GT(all.size(), 40);

    // The other player guesses first, and this one sees ten objects as a judge.
    const QStringList judged = all.mid(0, 10);
    select("2");
    for (int object = 0; object < judged.size(); ++object) {
        say("2", "getAnswer", {{"answer", judged[object]}});
        judge("2", "passed", object);
        advance(2.1);
    }
    say("2", "endGame", {{"answers", judged}, {"correct", Json::array()}, {"passed", Json::array()}});
    await("scoreboard");
    advance(1);

    // Then this player guesses, in another turn and in the next game.
    QList<QStringList> turns;
    for (int turn = 0; turn < 2; ++turn) {
        // The first time the same game goes on, the second time it is closed and started anew, so
        // what was seen has to outlive the game.
        if (turn == 0) {
            tap("playAgainButton");
        } else {
            hub()->closeGame();
            advance(1);
            start("what_am_i");
        }
        select(selfuid);
        // At 2.1 seconds each, 25 objects take 52.5 seconds, which fits into the 60 of a turn.
        for (int object = 0; object < 25; ++object) {
            judge("2", "passed", object);
            advance(2.1);
        }
        turns.append(Parser::getStringArray(awaitSent("endGame"), "answers"));
        await("scoreboard");
    }

    // Those that were left come first, each once. After them the others come again, but none of the turn's own.
    const QStringList drawn = turns[0] + turns[1];
    // Unless more was drawn than was left, the refill never happened and the checks below would
    // miss it.
    ASSERT_GT(drawn.size(), all.size() - judged.size());
    const QStringList left = drawn.mid(0, all.size() - judged.size());
    EXPECT_EQ(QSet(left.begin(), left.end()).size(), left.size()) << left.join(", ").toStdString();
    for (const QString &object : left)
        EXPECT_FALSE(judged.contains(object)) << object.toStdString();
    // The refill falls within this turn, and what the turn had shown before it must not come back.
    EXPECT_EQ(QSet(turns[1].begin(), turns[1].end()).size(), turns[1].size()) << turns[1].join(", ").toStdString();
}

// A player who comes back after a crash joins anew while the video service may still show their old self. That one
// goes, their new device tells the game who they are, and the room learns whose the new uid is, in any order: either
// way they are a full player from the next turn on, on this list and in what this device hears from them.
class AReturningPlayer : public WhatAmITest, public testing::WithParamInterface<QStringList>
{
};

TEST_P(AReturningPlayer, GuessesInTheNextTurn)
{
    play("what_am_i", 3);
    select("2");
    advance(2);
    // "3" is the old self and "4" the new one. It happens in the middle of the turn of "2", which
    // must go on.
    comeBack("3", "4");
    for (const QString &step : GetParam()) {
        if (step == "gone")
            dropPlayer("3");
        else if (step == "told")
            say("4", "addPlayer", {{"fullName", "Player 3"}, {"username", "player3"}});
        else
            introduce("4", "Player 3");
        // Lets each step take effect before the next, so that the orders really differ.
        advance(0.5);
    }
    say("2", "endGame", {{"answers", {"Taco"}}, {"correct", {"Taco"}}});
    await("playAgainButton");
    tap("playAgainButton");
    await("guesserSelectionBox");
    // The player may be on the list only once, under the uid that can still answer.
    EXPECT_FALSE(driver.shows("guesser3"));
    ASSERT_TRUE(driver.shows("guesser4"));

    select("4");
    say("4", "getAnswer", {{"answer", "Kite"}});
    // The deal is accepted only if this device takes "4" for the guesser, and the title below
    // shows that the name came along with the uid.
    await("answerText");
    EXPECT_EQ(driver.text("answerText"), "Kite");
    say("4", "endGame", {{"answers", {"Kite"}}, {"correct", {"Kite"}}});
    await("scoreboard");
    EXPECT_EQ(title(), "Player 3 got 1 right!");
    advance(1);
    EXPECT_TRUE(driver.shows("playAgainButton"));
}

// The steps joined by underscores name each case, since GoogleTest takes only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(WhatAmITest, AReturningPlayer,
                         testing::Values(QStringList{"gone", "told", "introduced"},
                                         QStringList{"told", "gone", "introduced"},
                                         QStringList{"introduced", "told", "gone"},
                                         QStringList{"told", "introduced", "gone"}),
                         [](const auto &info) { return info.param.join('_').toStdString(); });
