/*
 * Plays the whisper challenge, where one player at a time mouths a phrase with the microphone
 * muted and the others see it as blanks. The talker taps the tile of whoever guessed it, or skips,
 * and then the round and the talker move on until everybody has had their turns and a winner, or
 * none, is shown. Turns of this player are played by taps, those of the others by turnOf(), which
 * sends the messages that the talker's device would. The microphone is checked on two levels: what
 * the channel gets, and what the player has chosen.
 */
#include "games/common/whisper/UIWhisperChallengeController.h"
#include "room/face/FacePicture.h"
#include "support/games/GameTest.h"

namespace {

struct WhisperChallengeTest : GameTest
{
    // Set before any game is picked, so that the phrase this player gets to mouth is known.
    WhisperChallengeTest() { content["whisper"] = {"It's on, Ben!"}; }

    static bool isMuted() { return AudioController::instance()->muteAudio(); }

    /// Another player's turn, which they end by awarding the point; by skipping, with nobody to award.
    void turnOf(const QString &talker, const QString &awarded = {})
    {
        // The messages count for the turn that is on, so its clock has to be running before they
        // are sent.
        await("timerText");
        EXPECT_TRUE(driver.shows(talker + "/starVideo"));
        say(talker, awarded.isEmpty() ? "skip_turn" : "update_points", {{"playerCorrectUid", awarded}});
        say(talker, "next_round");
        // The phrase is for the next talker; the one just guessed is not touched by it.
        say(talker, "next_talker", {{"answer", "Next one"}});
    }
};

} // namespace

TEST_F(WhisperChallengeTest, PlaysToAWinnerAndAgain)
{
    play("whisper_challenge", 2);
    const Json start = socket.last("game", "start");
    EXPECT_EQ(keysOf(start), "game state answer uid userId channelId players");
    EXPECT_EQ(start["players"], (Json{selfuid, "2"}));
    shot("whisper-2-countdown");

    await("performerUIGroup");
    advance(1);
    EXPECT_EQ(driver.text("word"), "It's on, Ben!");
    EXPECT_TRUE(channel.isAudioMuted);
    shot("whisper-2-talk");
    tap("2/onTapPlayerScoreboard");
    EXPECT_FALSE(channel.isAudioMuted);
    advance(0.6);
    // Points stand in the order of the players in "start". Round 1 gives 0:1, round 2 gives 1:1,
    // round 3 runs out without a point, and round 4 ends it at 2:1.
    EXPECT_EQ(points(), (QList{0, 1}));
    shot("whisper-2-point");

    await("roundAnimation");
    advance(0.5);
    // Two players with two rounds each make four.
    EXPECT_TRUE(driver.showsText("Round 2/4"));
    shot("whisper-2-banner");
    await("guesserUIGroup");
    advance(0.5);
    EXPECT_EQ(driver.text("word"), "__'_ __, ___!");
    shot("whisper-2-guess");
    turnOf("2", selfuid);
    // The turn is over, so the blanks have given way to the phrase. "Next one" has already
    // arrived, but is not shown yet.
    EXPECT_EQ(driver.text("word"), "It's on, Ben!");

    await("performerUIGroup");
    EXPECT_FALSE(driver.shows("scoreboardToolTip"));
    // Nobody taps in this turn, so the skip comes from the clock, which gives a talker 30 seconds.
    EXPECT_EQ(awaitSent("skip_turn", 30.1)["round"], 3);
    turnOf("2", selfuid);

    await("winner_purple");
    advance(1);
    EXPECT_EQ(points(), (QList{2, 1}));
    EXPECT_EQ(driver.text(selfuid + "/winner_purple"), "winner");
    EXPECT_FALSE(driver.shows("2/winner_purple"));
    EXPECT_EQ(lobby.ratingsAsked, 1);
    shot("whisper-2-winner");

    // Player 3 comes when the game is over, and is therefore among the players of the next start,
    // with the points of all back at 0.
    addPlayer("3");
    tap("playAgainButton");
    EXPECT_EQ(awaitSent("start", 0.3)["players"], (Json{selfuid, "2", "3"}));
    await("performerUIGroup");
    EXPECT_EQ(points(), (QList{0, 0, 0}));
    EXPECT_TRUE(driver.shows("3/points_BG"));
}

TEST_F(WhisperChallengeTest, TheLastTalkerCanPlayAgainAtOnce)
{
    play("whisper_challenge", 2);
    // One round each makes the game two turns long, so that it ends as soon as both have skipped.
    game<RoundGame>()->setNumOfRoundsPerPlayer(1);
    await("performerUIGroup");
    tap("onTapSkip");
    turnOf("2");
    // Neither scored.
    await("noWinner");
    advance(1);
    EXPECT_EQ(driver.text("noWinner"), "No points, no winner");
    EXPECT_FALSE(driver.shows("winner_purple") || driver.shows("winConfetti"));
    shot("whisper-no-winner");

    // Now the other goes first, so that this player's tap ends the game.
    say("2", "play_again");
    say("2", "start", {{"answer", "Once more"}, {"players", {"2", selfuid}}});
    turnOf("2");
    await("performerUIGroup");
    tap("onTapSkip");
    await("playAgainButton");
    // Counted just before the tap, so that only what this tap sends makes the difference.
    const int asked = socket.count("game", "play_again");
    tap("playAgainButton");
    EXPECT_EQ(socket.count("game", "play_again"), asked + 1);
}

TEST_F(WhisperChallengeTest, SixWhoNeverScoreHaveNoWinner)
{
    play("whisper_challenge_korea", 6);
    game<RoundGame>()->setNumOfRoundsPerPlayer(1);
    await("performerUIGroup");
    advance(1);
    shot("whisper-6-talk");
    // The lower row sits in the middle, as the one above does.
    const QRectF left = driver.rect("5/video"), right = driver.rect("6/video");
    // Tiles 5 and 6 make up the lower row. Together they are centred on 375, half the canvas, and
    // they lie side by side without overlapping, less than 40 apart.
    EXPECT_NEAR((left.left() + right.right()) / 2, 375, 1);
    EXPECT_GE(right.left(), left.right());
    EXPECT_LT(right.left() - left.right(), 40);
    tap("onTapSkip");
    for (const char *talker : {"2", "3", "4", "5", "6"})
        turnOf(talker);

    await("noWinner");
    advance(1);
    EXPECT_TRUE(driver.shows("playAgainButton"));
    EXPECT_FALSE(driver.shows("winner_purple"));
    shot("whisper-6-no-winner");
}

TEST_F(WhisperChallengeTest, TheFirstTurnBeginsOnTimeAndTheOwnTileLocksTaps)
{
    gather(3);
    pick("whisper_challenge");
    awaitSent("start");
    advance(5.7);
    EXPECT_FALSE(driver.shows("timerText"));
    // The turn begins between 5.7 and 5.9 seconds after the start is sent, neither sooner nor
    // later.
    await("timerText", 0.2);

    tap(selfuid + "/onTapPlayerScoreboard");
    // The tap on this player's own tile locks the others for 6 seconds: at 5.9 neither a point nor
    // a skip goes out, and 0.1 later the same tap scores.
    advance(5.9);
    tap("2/onTapPlayerScoreboard");
    tap("onTapSkip");
    EXPECT_EQ(socket.count("game", "update_points") + socket.count("game", "skip_turn"), 0);
    advance(0.1);
    tap("2/onTapPlayerScoreboard");
    EXPECT_EQ(keysOf(socket.last("game", "update_points")), "game state round playerCorrectUid uid userId channelId");
}

TEST_F(WhisperChallengeTest, AnEarlierRoundsPointCountsButTheTurnGoesOn)
{
    gather(3);
    say("2", "loadGame", {{"game", "whisper_challenge"}});
    awaitSent("ready");
    say("2", "start", {{"answer", "First"}, {"players", {"2", selfuid, "3"}}});
    await("timerText");
    // The first talker's time runs out here, and only then does their tap arrive.
    say("2", "next_round");
    say("2", "next_talker", {{"answer", "Second"}});
    await("performerUIGroup");
    // The point names round 1 but arrives in round 2, in which this player talks. It is added to
    // player 3's score, and must not end the turn that is on. The start without players that
    // follows must not disturb the game either.
    say("2", "update_points", {{"round", 1}, {"playerCorrectUid", "3"}});
    say("2", "start", {{"players", Json::array()}});
    advance(5);
    EXPECT_EQ(points(), (QList{0, 0, 1}));
    EXPECT_EQ(socket.count("game", "next_talker"), 0);
    // 5 + 26 = 31 seconds, just over the 30 of a turn: this one ends by its own clock.
    awaitSent("next_talker", 26);
}

TEST_F(WhisperChallengeTest, TheTurnOfAPlayerWhoHasGoneOrIsSilentIsPassed)
{
    neverReady = {"2", "3"};
    play("whisper_challenge", 4);
    dropPlayer("2");
    await("performerUIGroup");
    tap("onTapSkip");

    // Player 2 has gone, so the turn passes from this player straight to player 3, who is there
    // but says nothing. After that turn's 30 seconds and a little grace, this device calls the
    // next talker in their place.
    await("guesserUIGroup");
    EXPECT_TRUE(driver.shows("3/starVideo"));
    awaitSent("next_talker", 36);
    await("4/starVideo", 5);
}

TEST_F(WhisperChallengeTest, TheTalkerCanSpeakAgainHoweverTheSceneGoes)
{
    play("whisper_challenge", 2);
    await("performerUIGroup");
    ASSERT_TRUE(channel.isAudioMuted);
    // The game is ended from outside in the middle of a turn, so the mute that came with the turn
    // has to be lifted without the turn's usual end.
    receiveFrom("2", "playerState",
                {{"state", "couldNotLoadGame"}, {"game", "whisper_challenge"}, {"gameSelectorUid", selfuid}});
    EXPECT_FALSE(channel.isAudioMuted || isMuted());
    advance(1);
    EXPECT_TRUE(driver.shows("2"));
}

TEST_F(WhisperChallengeTest, APlayersOwnMuteHoldsOnEveryTurnAndAfterTheGame)
{
    gather(3);
    // Muted by the player before the game. A turn's own mute comes on top of this one, and its end
    // must lift no more than its own.
    AudioController::instance()->onTapMic();
    pick("whisper_challenge");
    await("performerUIGroup", 20);
    EXPECT_TRUE(channel.isAudioMuted);
    tap("2/onTapPlayerScoreboard");
    advance(0.6);
    EXPECT_TRUE(channel.isAudioMuted) << "The talker's turn ended, and opened a microphone that its player closed.";

    turnOf("2", "3");
    await("guesserUIGroup");
    EXPECT_TRUE(channel.isAudioMuted);
    // A guesser speaks up, then thinks better of it.
    AudioController::instance()->onTapMic();
    EXPECT_FALSE(channel.isAudioMuted);
    // The second tap restores the player's choice, which then has to outlast another turn and the
    // closing of the game.
    AudioController::instance()->onTapMic();
    turnOf("3", "2");
    advance(2);
    EXPECT_TRUE(channel.isAudioMuted && isMuted()) << "The next turn opened the microphone.";

    room()->closingGame();
    EXPECT_TRUE(advanceUntil([this] { return !gameScene(); }, 2));
    EXPECT_TRUE(channel.isAudioMuted && isMuted());
    EXPECT_EQ(socket.last("playerState")["state"], "muteMic");
}

TEST_F(WhisperChallengeTest, PlaysWithItsOwnPhrasesWhenTheBackendHasNone)
{
    backend.drop("content/get");
    play("whisper_challenge", 2);
    // The request for phrases gets no answer, and the game still starts with a phrase to mouth.
    EXPECT_NE(socket.last("game", "start")["answer"], "");
}

TEST_F(WhisperChallengeTest, OnlyTheClubsTalkerSeesTheHeadphones)
{
    play("whisper_challenge_korea", 3);
    await("performerUIGroup");
    advance(1);
    EXPECT_TRUE(driver.shows("headphones"));
    shot("whisper-club");
    const QImage whileTalking = FacePicture::instance()->image();

    tap("onTapSkip");
    await("guesserUIGroup");
    EXPECT_FALSE(driver.shows("headphones"));
    // The picture is the same with the headphones on and off, so they are laid over it and not
    // painted into it.
    EXPECT_TRUE(FacePicture::instance()->image() == whileTalking);
}

// Needs no game, as the conversion works on the text alone. Each letter or digit gives one
// underscore, so "2 go?" becomes "_ __?", and a Korean syllable counts as one letter. An "e"
// followed by a combining accent is one blank, not two. Spaces, punctuation and emoji stay as they
// are.
TEST(WhisperBlanksTest, LettersOfEveryScriptAreBlanksAndAllElseKeepsItsShape)
{
    const std::pair<QString, QString> cases[] = {
        {"It's on, Ben!", "__'_ __, ___!"},
        {"Daebak (대박)", "______ (__)"},
        {"Ppalli ppalli (빨리빨리)", "______ ______ (____)"},
        {"Rock-paper: 2 go?", "____-_____: _ __?"},
        {"Cafe\u0301 \U0001F600", "____ \U0001F600"},
    };
    for (const auto &[phrase, blanks] : cases)
        EXPECT_EQ(UIWhisperChallengeController::wordToUnderlines(phrase), blanks) << phrase.toStdString();
}
