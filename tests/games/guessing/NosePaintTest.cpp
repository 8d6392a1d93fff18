/*
 * Plays the drawing game with a simulated nose as the brush and checks the pixels of the picture
 * that is sent to the others, the points and the messages. Turns pass from drawer to drawer: the
 * drawer awards the word or the 45 seconds run out, and then "next_drawer" hands over with a new
 * word. The tests act as the drawer by taps and script the other drawers' messages, including ones
 * that come late, twice or from the wrong player. Alone there are no turns, only one word after
 * another.
 */
#include "games/guessing/paint/UIDrawController.h"
#include "room/face/FacePicture.h"
#include "support/games/GameTest.h"

namespace {

// These are opaque ARGB values compared exactly, so a test has to read pixels that lie well inside
// a stroke.
constexpr QRgb pink = 0xffff00e5;
constexpr QRgb green = 0xff3ddc84;

struct NosePaintTest : GameTest
{
    // With a single word to draw from, this device's word is known in advance.
    NosePaintTest() { content["draw"] = {"Hot-air balloon"}; }

    static QRgb sentPixel(int x, int y) { return FacePicture::instance()->image().pixel(x, y); }

    void moveNose(std::initializer_list<QPointF> path)
    {
        for (const QPointF point : path) {
            face.moveNoseTo(point);
            // Gives the game time to take up each position, so that the path is followed point by
            // point and not just to its end.
            frames(2);
        }
    }

    /// Another player's turn, which they end by awarding the word.
    void turnOf(const QString &drawer, int round, const QString &awarded)
    {
        await("timerText");
        EXPECT_TRUE(driver.shows(drawer + "/starVideo"));
        // The round has to be the one under way and the sender its drawer, or the award is
        // ignored.
        say(drawer, "update_points", {{"round", round}, {"playerCorrectUid", awarded}});
        say(drawer, "next_round");
        say(drawer, "next_drawer", {{"word", "Cat"}});
    }
};

} // namespace

TEST_F(NosePaintTest, PlaysToAWinnerAndAgain)
{
    play("draw", 2);
    EXPECT_EQ(keysOf(socket.last("game", "start")), "game state word uid userId channelId players");
    await("performerUIGroup");
    EXPECT_EQ(driver.text("word"), "Hot-air balloon");
    await("scoreboardToolTip", 5.1);
    advance(0.5);
    shot("paint-2-tips");
    tap("2/onTapPlayerScoreboard");
    EXPECT_EQ(keysOf(socket.last("game", "update_points")), "game state round playerCorrectUid uid userId channelId");
    EXPECT_EQ(keysOf(awaitSent("next_drawer", 0.4)), "game state word uid userId channelId");
    // The drawer gets 50 and the one who guessed the word 100.
    EXPECT_EQ(points(), (QList{50, 100}));
    shot("paint-2-points");

    await("guesserUIGroup", 7);
    advance(0.5);
    // Each letter and the hyphen become a blank with a space after it, and the space between the
    // words stays: seven blanks, a wider gap, seven blanks.
    EXPECT_EQ(driver.text("word"), "_ _ _ _ _ _ _  _ _ _ _ _ _ _ ");
    EXPECT_FALSE(driver.shows("drawBackground"));
    shot("paint-2-guess");
    turnOf("2", 2, selfuid);
    // As soon as the turn is over the blanks give way to the word. The "Cat" just received belongs
    // to the turn after it.
    EXPECT_EQ(driver.text("word"), "Hot-air balloon");

    await("performerUIGroup");
    // Nobody is awarded the word in the third round, so the clock has to pass the turn on by
    // itself, without points.
    awaitSent("next_drawer", 45.1);
    EXPECT_FALSE(driver.shows("drawBackground"));
    turnOf("2", 4, selfuid);

    await(selfuid + "/winner_purple");
    advance(1);
    // This player has 50 from round 1 and 100 each from rounds 2 and 4; "2" has 100 from round 1
    // and 50 each from rounds 2 and 4.
    EXPECT_EQ(points(), (QList{250, 200}));
    shot("paint-2-winner");

    // Something shows at every moment from the tap to the countdown.
    tap("playAgainButton");
    advance(0.5);
    EXPECT_EQ(driver.text("roundAnimation"), "Round 1/4");
    shot("paint-again");
    EXPECT_TRUE(advanceUntil([this] { return !driver.shows("roundAnimation"); }, 3));
    EXPECT_TRUE(driver.shows("countdown"));
    await("performerUIGroup");
    advance(1);
    tap("2/onTapPlayerScoreboard");
    frames(2);
    // Had the last game's points been kept, these would be 300 and 300.
    EXPECT_EQ(points(), (QList{50, 100}));
}

TEST_F(NosePaintTest, StrokesStayWhereTheyWerePaintedUntilTheTurnEnds)
{
    play("draw", 6);
    await("performerUIGroup");
    // Puts the nose at the start of the stroke before the brush goes down, or a line would lead
    // there from wherever it was.
    moveNose({{100, 300}});
    tap("drawBackground");
    EXPECT_FALSE(driver.shows("tapAnywhereTooltips"));
    moveNose({{100, 300}, {400, 300}});
    // The colour changes in mid-stroke. What is already painted stays pink, and only the way down
    // from (400, 300) turns green.
    tap("greenColor");
    moveNose({{400, 300}, {400, 600}});
    // This second tap lifts the brush, so the way back along the bottom leaves no paint at (250,
    // 600).
    tap("drawBackground");
    moveNose({{100, 600}, {270, 480}});
    shot("paint-6-draw");
    EXPECT_EQ(sentPixel(250, 300), pink);
    EXPECT_EQ(sentPixel(400, 450), green);
    EXPECT_NE(sentPixel(250, 600), green);

    // The brush is down again when the award ends the turn, yet the move that follows, which
    // crosses (400, 480), must not paint.
    tap("drawBackground");
    tap("5/onTapPlayerScoreboard");
    moveNose({{270, 480}, {470, 480}});
    EXPECT_NE(sentPixel(250, 300), pink);
    EXPECT_NE(sentPixel(400, 480), green);
    advance(6);
    EXPECT_FALSE(driver.shows("scoreboardToolTip"));
}

TEST_F(NosePaintTest, ATurnEndsOnceAndScoresOnce)
{
    play("draw", 3);
    await("performerUIGroup");
    // Neither the sender nor the round fits: this device draws, and it is round 1.
    say("2", "update_points", {{"round", 2}, {"playerCorrectUid", "3"}});
    // Leaves 0.2 seconds on the clock, so that the award and the end of the time nearly coincide
    // and could each pass the turn on.
    advance(44.8);
    tap("2/onTapPlayerScoreboard");
    frames(2);
    // The same award comes again, once with its round and once without; neither may add points a
    // second time.
    say(selfuid, "update_points", {{"round", 1}, {"playerCorrectUid", "2"}});
    say(selfuid, "update_points", {{"playerCorrectUid", "2"}});
    await("guesserUIGroup");
    EXPECT_EQ(socket.count("game", "next_drawer"), 1);
    EXPECT_EQ(points(), (QList{50, 100, 0}));
}

TEST_F(NosePaintTest, OnlyTheDrawerAwardsTheWordAndPassesTheTurn)
{
    play("draw", 3);
    await("performerUIGroup");
    // "3" awards itself the drawer's points, and a guesser's to "2"; then moves on to the next drawer, which only
    // the drawer and "2", who would stand in for them, may do.
    sayAs(selfuid, "3", "update_points", {{"round", 1}, {"playerCorrectUid", "2"}});
    // The message before this one names the drawer but comes from "3"; this one gives its true
    // sender. Both have to fail.
    say("3", "update_points", {{"round", 1}, {"playerCorrectUid", "2"}});
    say("3", "next_round");
    say("3", "next_drawer", {{"word", "Cat"}});
    advance(3);
    EXPECT_EQ(points(), (QList{0, 0, 0}));
    EXPECT_TRUE(driver.shows("performerUIGroup"));

    // Nor does the drawer award it to themselves.
    say(selfuid, "update_points", {{"round", 1}, {"playerCorrectUid", selfuid}});
    advance(1);
    EXPECT_EQ(points(), (QList{0, 0, 0}));
}

// One who came after the start watches: the drawer can't award them the word, and no drawer's device counts it.
TEST_F(NosePaintTest, NobodyAwardsTheWordToOneWhoOnlyWatches)
{
    play("draw", 3);
    await("performerUIGroup");
    addPlayer("4");
    advance(3);
    shot("draw-late-joiner");
    EXPECT_FALSE(driver.shows("4/onTapPlayerScoreboard"));
    say(selfuid, "update_points", {{"round", 1}, {"playerCorrectUid", "4"}});
    advance(1);
    // The watcher has a place on the list, and the drawer gains nothing from such an award either.
    EXPECT_EQ(points(), (QList{0, 0, 0, 0}));
}

TEST_F(NosePaintTest, AResetWipesThePictureAndTheNextTurnsTimerRuns)
{
    content["draw"] = Json::array();
    play("draw", 2);
    await("performerUIGroup");
    // Even when the backend has no words, the drawer gets one.
    EXPECT_NE(driver.text("word"), "");
    tap("pinkColor");
    moveNose({{100, 300}, {400, 300}});
    say("2", "reset_to_ready");
    // Longer than a whole turn: had the reset left the clock running, it would have passed the
    // turn on by now.
    advance(50);
    EXPECT_NE(sentPixel(250, 300), pink);
    EXPECT_EQ(socket.count("game", "next_drawer"), 0);

    // "77" is not in the room, so the first turn falls to "2", the next on the list.
    say(selfuid, "start", {{"word", "Cat"}, {"players", {"77", "2", selfuid}}});
    await("guesserUIGroup", 5.5);
    EXPECT_TRUE(driver.shows("2/starVideo"));
    // The word is written out only when the turn is over, so seeing it proves that the clock runs
    // again after the reset.
    advance(45.1);
    EXPECT_EQ(driver.text("word"), "Cat");
}

TEST_F(NosePaintTest, AloneThereIsABrushAndOneWordAfterAnother)
{
    play("draw", 1);
    EXPECT_EQ(socket.count("game", "singlePlayer"), 1);
    EXPECT_EQ(driver.text("singlePlayerWordToDraw"), "DRAW:\nHot-air balloon");
    shot("paint-alone-tip");

    // What the player reads is written for one.
    tap("instructionsButton");
    advance(0.5);
    tap("ScrollNext");
    advance(0.5);
    EXPECT_TRUE(driver.showsText("Paint the word on the card"));
    shot("paint-alone-rules");
    tap("hideInstructions");
    hub()->onTapGamesListButton();
    advance(0.5);
    EXPECT_TRUE(driver.showsText("You go back to the room."));
    tap("onTapCloseEndGameWarning");
    advance(0.5);

    moveNose({{420, 450}});
    tap("drawBackground");
    // Steps of 12 degrees give 31 points around (270, 450). The circle starts and closes at (420,
    // 450), where the nose already is, and passes (120, 450) at 180 degrees, the pixel read below.
    for (int degrees = 0; degrees <= 360; degrees += 12)
        moveNose({QPointF(270, 450) + QLineF::fromPolar(150, degrees).p2()});
    shot("paint-alone");

    addPlayer("2");
    await("2/video", 3.7);
    // Outlasts the 45 seconds of a turn, so neither a clock nor the newcomer may wipe the
    // painting.
    advance(60);
    shot("paint-alone-joined");
    EXPECT_EQ(sentPixel(120, 450), pink);
    EXPECT_EQ(socket.count("game", "in_game"), 0) << "There is no next game to wait for.";
    EXPECT_EQ(socket.count("game", "start"), 0);

    // Leaves one known word, so that the next card can be checked.
    game<WordGame>()->setWords({"Cat"});
    tap("onTapRefreshWord");
    frames();
    EXPECT_EQ(driver.text("singlePlayerWordToDraw"), "DRAW:\nCat");
    EXPECT_NE(sentPixel(120, 450), pink);
}

TEST_F(NosePaintTest, ANewcomerNeitherWaitsOnTheGameForOneNorEndsItWithoutAWord)
{
    play("draw", 1);
    addPlayer("2");
    advance(5);
    // "in_game" is what brings a newcomer into a running game, and a game for one has no place for
    // them.
    EXPECT_EQ(socket.count("game", "in_game"), 0);
    EXPECT_TRUE(scenes.contains("Draw"));

    // The newcomer picks a game for both.
    say("2", "loadGame", {{"game", "what_am_i"}, {"fullName", "Player 2"}});
    advance(0.5);
    EXPECT_EQ(hub()->closedGameText(), "Player 2\nstarted What Am I?");
    EXPECT_TRUE(driver.shows("closedGameGroup"));
    shot("paint-alone-gives-way");
    EXPECT_FALSE(scenes.contains("Draw"));
    advance(12);
    EXPECT_TRUE(scenes.contains("WhatAmI"));
    EXPECT_EQ(hub()->gameSelectorUid(), "2");
    EXPECT_FALSE(driver.shows("couldNotLoad"));
    EXPECT_EQ(socket.count("game", "start"), 0);
}

TEST_F(NosePaintTest, AWordComesAgainOnlyOnceAllHaveBeenPlayedInThisGameOrAnEarlierOne)
{
    content["draw"] = {"Cat", "Dog", "Owl", "Bee", "Yak"};
    play("draw", 2);
    QStringList words{Parser::getString(socket.last("game", "start"), "word")};
    // The word counts as played although its turn never ended.
    hub()->closeGame();
    dropPlayer("2");
    advance(1);

    // Alone, each tap on the card draws another.
    start("draw");
    words.append(driver.text("singlePlayerWordToDraw").remove("DRAW:\n"));
    for (int tap = 0; tap < 3; ++tap) {
        // The loop variable hides the method of the same name, hence the explicit object.
        this->tap("onTapRefreshWord");
        words.append(driver.text("singlePlayerWordToDraw").remove("DRAW:\n"));
    }
    // One word from the game for two, the first card alone and three taps make five, which is all
    // there are.
    EXPECT_EQ(QSet(words.begin(), words.end()).size(), 5) << words.join(", ").toStdString();
    tap("onTapRefreshWord");
    EXPECT_NE(driver.text("singlePlayerWordToDraw").remove("DRAW:\n"), words.last()) << "None comes twice in a row.";
}
