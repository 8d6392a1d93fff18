/*
 * Plays the phrase game through its interface, with the other players' devices scripted as
 * messages, and checks what this device shows and sends. A test fills the content before it starts
 * a game, picks a guesser, and then moves simulated time forward between verdicts. A verdict
 * carries the number of judgements that came before it, so the tests count along with the game.
 * Alone there are no such messages: the tests turn a card by taps and read its side from the
 * controller.
 */
#include "core/net/NetworkAPIManager.h"
#include "games/guessing/GuesserGameTest.h"
#include "games/guessing/gibberish/GibberishSinglePlayerController.h"

namespace {

using Solo = GibberishSinglePlayerController;

struct GibberishTest : GuesserGameTest
{
    GibberishTest()
    {
        // Several tests rely on there being three: after three different phrases, a fourth can
        // only be a repeat.
        content["regularGibberish"] = {{{"q", "Eye Scream Cohen"}, {"a", "Ice cream cone"}},
                                       {{"q", "Pea Nut Bought Her"}, {"a", "Peanut butter"}},
                                       {{"q", "Chalk Lit Chip Cook Key"}, {"a", "Chocolate chip cookie"}}};
    }

    Solo *solo() const { return game<Solo>(); }

    void turnCard()
    {
        tap("screenTapToContinue");
        // Outlasts the lock that follows a tap, so the next call turns the card at once instead of
        // being held back.
        advance(0.8);
    }
};

} // namespace

TEST_F(GibberishTest, TheGuesserWorksThroughThePhrases)
{
    play("regularGibberish", 3);
    // Taken before any phrase is up, so that the comparison below proves that the others are sent
    // a picture with the phrase on it.
    const QImage bare = sentPicture();
    select(selfuid);
    advance(1.5);
    const QString first = lastAnswer();
    // The answer has gone out to the judges in "getAnswer", but the guesser's own screen must not
    // give it away before a verdict.
    EXPECT_FALSE(driver.showsText(first));
    EXPECT_TRUE(sentPicture() != bare);
    shot("gibberish-guesser");

    judge("2", "passed", 0);
    advance(1);
    EXPECT_EQ(driver.text("guessText"), first);
    shot("gibberish-passed");
    advance(0.8);
    // On the next phrase as soon as it is up; then once more on it, too late.
    judge("3", "correct", 1);
    // Read while the verdict is still being shown, before the next deal replaces the last message
    // sent.
    const QString second = lastAnswer();
    advance(1);
    // Judgement 1 has already been made, so this must not count for the third phrase, which stays
    // unjudged to the end.
    judge("2", "correct", 1);
    advance(2);
    const QString third = lastAnswer();

    EXPECT_EQ(keysOf(awaitSent("endGame")), "game state wordsShown correct uid userId channelId");
    advance(1);
    EXPECT_EQ(title(), "You got 1 right!");
    // The first was passed and the third never judged, so both are marked, and only the second
    // scores.
    EXPECT_EQ(rows(), (QStringList{'(' + first + ')', second, '(' + third + ')'}));
    EXPECT_TRUE(driver.shows("winConfetti"));

    // All three have been shown, so the next turn begins anew with them. Its list holds each once.
    tap("playAgainButton");
    select(selfuid);
    // Four judgements fall on three phrases. The repeat adds neither a row nor a point, and the
    // phrase still up at the end was guessed before, so no row is marked as missed.
    for (int phrase = 0; phrase < 4; ++phrase) {
        judge("2", "correct", phrase);
        advance(2.1);
    }
    await("scoreboard");
    EXPECT_EQ(title(), "You got 3 right!");
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().filter("(").size(), 0);
}

TEST_F(GibberishTest, AViewerSeesTheAnswerAndNoClock)
{
    play("regularGibberish", 3);
    select("2");
    say("2", "getAnswer", {{"answer", "Peanut butter"}});
    advance(1);
    EXPECT_EQ(driver.text("answerText"), "Peanut butter");
    EXPECT_FALSE(driver.shows("timerText"));
    shot("gibberish-viewer");
    tap("passButton");
    EXPECT_EQ(socket.last("game", "passed")["game"], "regularGibberish");
}

TEST_F(GibberishTest, AJudgeCanActOnEachPhraseAsSoonAsItIsUp)
{
    play("regularGibberish", 3);
    judgeAnswerAfterAnswer(1.5);
}

TEST_F(GibberishTest, WhatThisDeviceHasShownComesOnlyOnceAllHave)
{
    play("regularGibberish", 2);
    select("2");
    say("2", "getAnswer", {{"answer", "Peanut butter"}});
    // The game closes in mid-turn, without results, so a phrase has to count as seen from the
    // moment it is shown.
    hub()->closeGame();
    advance(1);

    // As the guesser of the next game, and then alone, which draws from the same phrases.
    QString seen = "Peanut butter";
    for (const int players : {2, 1}) {
        pick("regularGibberish");
        ASSERT_TRUE(advanceUntil([] { return room()->isGameStarted(); }, 30));
        awaitGone("gameLoadingSplash", 10);
        QStringList drawn;
        if (players == 2) {
            select(selfuid);
            // One of the three phrases is already seen, which leaves two. The third draw needs a
            // refill, so only the first two are compared below.
            for (int phrase = 0; phrase < 3; ++phrase) {
                drawn.append(lastAnswer());
                judge("2", "correct", phrase);
                advance(2);
            }
        } else {
            advance(1);
            // This turns the title to the first phrase. Each pass of the loop then turns to the
            // answer, reads it, and turns on to the next phrase.
            turnCard();
            for (int phrase = 0; phrase < 2; ++phrase) {
                turnCard();
                drawn.append(solo()->textToShow());
                turnCard();
            }
        }
        EXPECT_FALSE(drawn.mid(0, 2).contains(seen)) << drawn.join(", ").toStdString();
        EXPECT_NE(drawn.value(0), drawn.value(1));
        seen = lastAnswer(); // Drawn after all three had been shown, it begins the next round of them.
        hub()->closeGame();
        // The second pass has to find nobody else in the room, or the game would not start as one
        // for a single player.
        if (players == 2)
            dropPlayer("2");
        advance(1);
    }
}

TEST_F(GibberishTest, ARefillInTheMiddleOfATurnLeavesOutWhatTheTurnHasShown)
{
    QStringList answers;
    for (int pair = 0; pair < 6; ++pair)
        answers.append(QString("Phrase %1").arg(pair));
    content["regularGibberish"] = Json::array();
    for (const QString &answer : answers)
        content["regularGibberish"].push_back({{"q", "Nonsense " + answer}, {"a", answer}});
    play("regularGibberish", 2);

    // This device shows all but one as a judge; then its player guesses, and the refill comes after the first.
    select("2");
    for (int pair = 0; pair < 5; ++pair)
        say("2", "getAnswer", {{"answer", answers[pair]}});
    say("2", "endGame", {{"wordsShown", answers.mid(0, 5)}, {"correct", Json::array()}});
    await("scoreboard");
    advance(1);
    tap("playAgainButton");
    select(selfuid);
    QStringList drawn;
    // Six phrases at 2.1 seconds each take 12.6 seconds, so the clock does not end the turn before
    // the last is drawn.
    for (int phrase = 0; phrase < 6; ++phrase) {
        drawn.append(lastAnswer());
        judge("2", "passed", phrase);
        advance(2.1);
    }
    // Phrases 0 to 4 were seen as a judge, so only number 5 is left for the first draw.
    EXPECT_EQ(drawn.value(0), answers[5]);
    // The refill brings back all six while number 5 has just been shown in this turn. Six
    // different answers prove that it was left out.
    EXPECT_EQ(QSet(drawn.begin(), drawn.end()).size(), 6) << drawn.join(", ").toStdString();
}

TEST_F(GibberishTest, WithoutPhrasesTheTurnEndsEmpty)
{
    play("gibberish", 2);
    select(selfuid);
    // A verdict with no phrase up must not score.
    say("2", "correct");
    await("scoreboard", 61);
    EXPECT_EQ(socket.count("game", "getAnswer"), 0);
    EXPECT_EQ(title(), "You got 0 right!");
    EXPECT_FALSE(driver.shows("winConfetti"));
}

TEST_F(GibberishTest, PhrasesThatDidNotLoadComeOnceTheBackendIsBack)
{
    backend.drop("content/get");
    play("regularGibberish", 2);
    advance(1);

    // The reply has to be in place before the next request, or a new attempt at the phrases would
    // fail like the first.
    backend.reply("content/get", {{"items", content["regularGibberish"]}});
    // A request of another kind gets through, which shows that the backend is back; the phrases
    // must then arrive without the game being loaded anew.
    NetworkAPIManager::getTime({}, {});
    advance(1);
    select(selfuid);
    advance(1.5);
    EXPECT_FALSE(lastAnswer().isEmpty());
}

TEST_F(GibberishTest, AloneAgainstTheClockAndAgain)
{
    play("regularGibberish", 1);
    advance(5);
    EXPECT_EQ(solo()->side(), Solo::Title);
    shot("solo-title");
    turnCard();
    EXPECT_EQ(solo()->side(), Solo::Phrase);
    shot("solo-phrase");
    turnCard();
    EXPECT_EQ(solo()->side(), Solo::Got);
    const QString got = solo()->textToShow();
    shot("solo-got");

    turnCard();
    // Nobody taps, so the phrase runs out of its own time and counts as missed.
    advance(10);
    EXPECT_EQ(solo()->side(), Solo::Missed);

    // A tap within the lock waits for it. After the last phrase the card moves on by itself.
    tap("screenTapToContinue");
    advance(0.3);
    tap("screenTapToContinue");
    // Only 0.4 seconds after the first tap the second is still held back; at 0.9 seconds it has
    // been carried out, not dropped.
    advance(0.1);
    EXPECT_EQ(solo()->side(), Solo::Phrase);
    advance(0.5);
    EXPECT_EQ(solo()->side(), Solo::Got);
    const QString gotLast = solo()->textToShow();
    advance(1.2);
    EXPECT_EQ(solo()->side(), Solo::Phrase);

    await("scoreboard");
    advance(1);
    // Got, missed and got make 2 of 3. What comes up after the third phrase does not raise the
    // total.
    EXPECT_EQ(title(), "Your Score: 2 / 3");
    EXPECT_EQ(driver.text("resultsContentContainer"), got + '\n' + gotLast);
    shot("solo-score");

    // With no face for the camera to find, the phrase must still be readable on the screen.
    face.isPresent = false;
    tap("playAgainButton");
    advance(3);
    EXPECT_EQ(socket.count("game", "play_again"), 0) << "A newcomer's hub would load the game, and wait.";
    EXPECT_EQ(solo()->side(), Solo::Phrase);
    EXPECT_TRUE(driver.showsText(solo()->textToShow()));
    shot("solo-no-face");
    await("scoreboard");
    EXPECT_EQ(title(), "Your Score: 0 / 1");
    // The list of the game before must not carry over into this one.
    EXPECT_FALSE(driver.showsText(got));
}

TEST_F(GibberishTest, AloneWithoutPhrasesNothingCounts)
{
    play("gibberish", 1);
    for (int taps = 0; taps < 3; ++taps)
        turnCard();
    await("scoreboard");
    EXPECT_EQ(title(), "Your Score: 0 / 0");
}

TEST_F(GibberishTest, ClosesWhenTheNextSelectorDropsBeforeSelecting)
{
    play("regularGibberish", 3);
    select(selfuid);
    await("scoreboard", 61);
    say("2", "play_again");
    say("2", "start");
    // Whoever asks to play again picks the guesser, so with "2" gone nobody is left to do it.
    dropPlayer("2");
    advance(2);
    EXPECT_EQ(gameScene(), nullptr);
}

TEST_F(GibberishTest, AMutedGuesserWearsTheMuteSignOnTheStage)
{
    gather(3);
    // This comes before the game and does not say who muted. It counts as the player's own choice,
    // whereas during a game the same message is taken for the game's silence.
    receiveFrom("2", "playerState", {{"state", "muteMic"}});
    start("regularGibberish");
    select("2");
    // The guesser's video is on the stage and not under their uid, so the sign has to move there
    // with it.
    EXPECT_TRUE(driver.shows("starVideo/micMuted"));
    EXPECT_FALSE(driver.shows("3/micMuted"));
    shot("gibberish-muted-guesser");
}

// A mute that the player chooses during a game is theirs and wears the sign; a game's silence, told by the same
// message, does not. An app that does not tell the two apart is heard as before.
TEST_F(GibberishTest, AMuteChosenDuringTheGameWearsItsSignAndAGamesSilenceNone)
{
    gather(3);
    start("regularGibberish");
    select("2");
    const auto mute = [this](const QString &uid, const char *state, std::optional<bool> byPlayer) {
        Json data{{"state", state}};
        // Without a value the field is left out altogether, as in the message of an app that does
        // not tell the two apart.
        if (byPlayer)
            data["isMutedByPlayer"] = *byPlayer;
        receiveFrom(uid, "playerState", data);
        frames();
    };
    mute("3", "muteMic", false);
    EXPECT_FALSE(driver.shows("3/micMuted")) << "a game's silence";
    mute("2", "muteMic", true);
    EXPECT_TRUE(driver.shows("starVideo/micMuted")) << "the guesser's own mute";
    mute("2", "muteMic", false);
    EXPECT_FALSE(driver.shows("starVideo/micMuted")) << "unmuted, though the game still keeps them silent";
    mute("3", "muteMic", std::nullopt);
    EXPECT_FALSE(driver.shows("3/micMuted")) << "an older app's mute, taken for the game's";

    // The game has silenced the microphone first, so the tap that follows must still be reported
    // as the player's own mute.
    AudioController::instance()->silence(true);
    AudioController::instance()->onTapMic();
    EXPECT_EQ(socket.last("playerState")["state"], "muteMic");
    EXPECT_EQ(socket.last("playerState")["isMutedByPlayer"], true);
}
