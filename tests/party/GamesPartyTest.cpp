#include "party/Evening.h"
#include "party/games/Games.h"

struct GamesParty : testing::Test
{
    void SetUp() override { ASSERT_TRUE(party.gather(3)); }

    Party party{3};
};

TEST_F(GamesParty, WhisperChallengeSilencesItsTalkerAndIsPlayedAgain)
{
    ASSERT_TRUE(party.pick("whisper_challenge"));
    ASSERT_NO_FATAL_FAILURE(playWhisperChallenge(party));

    ASSERT_TRUE(party.forAll([](Player &player) { return player.perform({{"tone", player.tone}}); }));
    const auto firstHears = [this](const Json &tones) { return party[0].perform({{"heard", tones}, {"seconds", 20}}); };
    ASSERT_TRUE(firstHears({party[1].tone, party[2].tone}));

    // Whoever asks for another game goes first.
    ASSERT_TRUE(party[1].tap("playAgainButton"));
    ASSERT_TRUE(party[1].wait("performerUIGroup"));
    EXPECT_TRUE(party.allShow(party[1].uid() + "/points_BG", "0"));
    EXPECT_TRUE(firstHears(Json::array({party[2].tone})));

    ASSERT_TRUE(party.endGame());
    EXPECT_TRUE(firstHears({party[1].tone, party[2].tone}));
}

TEST_F(GamesParty, APlayerWhoMutedIsNotHeardInWhisperChallengeNorAfter)
{
    Player &muted = party[2];
    ASSERT_TRUE(muted.tap("microphone"));
    ASSERT_TRUE(party.forAll([](Player &player) { return player.perform({{"tone", player.tone}}); }));
    ASSERT_TRUE(party.pick("whisper_challenge"));
    Player *talker = party.whoShows("performerUIGroup");
    ASSERT_TRUE(talker);
    Player &guesser = talker == &party[0] ? party[1] : party[0];
    ASSERT_TRUE(talker->tap(guesser.uid() + "/onTapPlayerScoreboard"));
    ASSERT_TRUE(talker->waitGone("performerUIGroup"));
    ASSERT_TRUE(party.whoShows("performerUIGroup"));

    ASSERT_TRUE(party.endGame());
    EXPECT_TRUE(party[0].perform({{"heard", Json::array({party[1].tone})}, {"seconds", 20}}));
    EXPECT_TRUE(muted.wait("microphone", "Unmute"));
}

namespace {

/// The selector picks the guesser, and the judge passes every answer as soon as it is up. Gives the turn's answers.
QStringList passEveryAnswer(Player &selector, Player &guesser, Player &judge)
{
    EXPECT_TRUE(selector.tap("playAgainButton"));
    EXPECT_TRUE(selector.tap("guesser" + guesser.uid()));
    EXPECT_TRUE(judge.wait("answerText"));
    QStringList answers;
    EXPECT_TRUE(waitUntil(
        [&] {
            // Each waits for the judge's verdict, so none goes by unread.
            if (const QString answer = judge.text("answerText"); !answer.isEmpty() && !answers.endsWith(answer))
                answers.append(answer);
            judge.request({{"tap", "passButton"}});
            return guesser.shows("scoreboard");
        },
        120));
    return answers;
}

} // namespace

TEST_F(GamesParty, WhatAmIAndGibberishEndWithTheSameResultsForAll)
{
    for (const char *game : {"what_am_i", "regularGibberish", "gibberish"}) {
        SCOPED_TRACE(game);
        ASSERT_TRUE(party.pick(game));
        ASSERT_NO_FATAL_FAILURE(playGuesserGame(party));
        ASSERT_TRUE(party.endGame());
    }
}

TEST_F(GamesParty, WhatAmIShowsNoObjectAgainThatTheNextGuesserHasJudged)
{
    ASSERT_TRUE(party.pick("what_am_i"));
    ASSERT_NO_FATAL_FAILURE(playGuesserGame(party));
    // Of the 56 objects, the first turn showed two. Once all have come, the others come again, but not the turn's own.
    // A turn lasts a minute, so how many it shows depends on how fast the judge passes them: turns are played until
    // all have come.
    QStringList shown;
    for (int turn = 0; shown.size() < 54 && turn < 4; ++turn) {
        QStringList answers = turn % 2 == 0 ? passEveryAnswer(party[0], party[1], party[2])
                                            : passEveryAnswer(party[2], party[0], party[2]);
        shown += answers;
        EXPECT_EQ(answers.removeDuplicates(), 0) << "in turn " << turn;
    }
    QStringList all = shown.mid(0, 54);
    ASSERT_EQ(all.size(), 54);
    EXPECT_EQ(all.removeDuplicates(), 0) << shown.join(", ").toStdString();
}

TEST(GamesAlone, TapsReachWhatAmIAndGibberishUnderTheLobby)
{
    Party party{3};
    ASSERT_TRUE(party.gather(1));
    Player &player = party[0];

    ASSERT_TRUE(party.pick("what_am_i"));
    ASSERT_TRUE(player.wait("tapAnywhereToolTip"));
    ASSERT_TRUE(player.tap("screenTapObjectChange"));
    EXPECT_TRUE(player.waitGone("tapAnywhereToolTip"));
    player.shot("alone-what-am-i");
    ASSERT_TRUE(party.endGame());

    ASSERT_TRUE(party.pick("regularGibberish"));
    ASSERT_TRUE(player.wait("tapAnywhereToolTip"));
    ASSERT_TRUE(player.tap("screenTapToContinue"));
    EXPECT_TRUE(player.wait("soloHint", "Too slow!"));
    player.shot("alone-gibberish");
}

TEST_F(GamesParty, ReactionTimeIsWonByTheMouthThatOpensOnRed)
{
    ASSERT_TRUE(party.pick("reactionTime"));
    ASSERT_NO_FATAL_FAILURE(playReactionTime(party));
    EXPECT_TRUE(party.endGame());
}

TEST_F(GamesParty, BadJokesScoresTheSmilesThatTheCamerasSee)
{
    ASSERT_TRUE(party.pick("bad_jokes"));
    // A tap on the card beside the middle one brings that card to the middle.
    Player *teller = party.whoShows("joke01");
    ASSERT_TRUE(teller);
    ASSERT_TRUE(teller->tap("allCostumes"));
    const auto isInTheMiddle = [&](const QString &card) {
        const Json rect = teller->request({{"wait", "maskCarousel/" + card}}).value("rect", Json::array());
        return rect.size() == 4 && std::abs(rect[0].get<int>() + rect[2].get<int>() / 2 - 375) <= 1;
    };
    ASSERT_TRUE(waitUntil([&] { return isInTheMiddle("mustache"); }, 10));
    ASSERT_TRUE(teller->tap("maskCarousel/chefHat"));
    EXPECT_TRUE(waitUntil([&] { return isInTheMiddle("chefHat"); }, 10));
    playBadJokes(party);
}

TEST_F(GamesParty, NosePaintEndsWithTheSamePointsForAll)
{
    ASSERT_TRUE(party.pick("draw"));
    ASSERT_NO_FATAL_FAILURE(playNosePaint(party));
    ASSERT_TRUE(party.endGame());
}

// At the true speed, since video keeps its pace.
TEST(GamesInTheVideo, AStrokeAndABallReachTheOthers)
{
    Party party;
    ASSERT_TRUE(party.gather(3));
    Player &drawer = party[0];
    Player &watcher = party[2];
    const auto paintSeen = [&] { return pixelsOf("#ff00e5", watcher.look("starVideo").copy(20, 20, 80, 70)); };

    ASSERT_TRUE(party.pick("draw"));
    ASSERT_TRUE(watcher.wait("guesserUIGroup"));
    ASSERT_TRUE(drawer.tap("drawBackground"));
    // Each move adds to what is there, and far more than the dot that a still nose leaves.
    for (const QPoint shift : {QPoint(50, 0), QPoint(50, -60), QPoint(0, -60)}) {
        const int before = paintSeen();
        ASSERT_TRUE(drawer.showFace("neutral", shift));
        EXPECT_TRUE(waitUntil([&] { return paintSeen() > before + 15; }, 10));
    }
    watcher.shot("paint-party");
    ASSERT_TRUE(party.endGame());

    ASSERT_TRUE(party.pick("dodgeball"));
    ASSERT_NO_FATAL_FAILURE(playDodgeball(party));
    ASSERT_TRUE(party.endGame());
}

// At the true speed too: a round ends with the selector's clip, which keeps its pace while the others' patience for it
// runs on their clocks. At three times the pace they gave a selector whose clip had begun late under three seconds,
// and took it for stalled.
TEST(GamesInTheVideo, LaughChallengeIsWonByTheStraightFace)
{
    Party party;
    ASSERT_TRUE(party.gather(3));
    ASSERT_TRUE(party.pick("laugh_challenge"));
    ASSERT_NO_FATAL_FAILURE(playLaughChallenge(party));
    EXPECT_TRUE(party.endGame());
}

// ./bench plays the whole of it, with six.
TEST(Evening, FourMeetAtTheClubAndPlayOneGameAfterAnother)
{
    Party party(3);
    ASSERT_NO_FATAL_FAILURE(meetAtTheClub(party, 4));
    for (const char *game : {"dodgeball", "whisper_challenge_korea", "what_am_i"})
        ASSERT_NO_FATAL_FAILURE(playThrough(party, game));
}
