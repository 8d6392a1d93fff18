#include "core/util/TimeUtil.h"
#include "games/guessing/GuesserGameTest.h"

namespace {

/// A state of What Am I? or Gibberish that waits on one other device, and how this device comes to it.
struct Waiting
{
    const char *name;
    const char *game;
    const char *silent; ///< Whose device stays online and never sends what is waited for.
    double seconds; ///< From the moment that the state begins to the word, at most.
};

struct SilentGuesserTest : GuesserGameTest, testing::WithParamInterface<Waiting>
{
    SilentGuesserTest()
    {
        content["regularGibberish"] = {{{"q", "Eye Scream Cohen"}, {"a", "Ice cream cone"}},
                                       {{"q", "Pea Nut Bought Her"}, {"a", "Peanut butter"}}};
    }
};

// Nothing is waited for of a device before its own time is up, and then not much longer.
const Waiting states[] = {
    {"what_am_i_pick", "what_am_i", "2", 60 + 1 + 8},
    {"what_am_i_first_deal", "what_am_i", "3", 3.2 + 8},
    {"what_am_i_deal_after_a_verdict", "what_am_i", "3", 2 + 8},
    {"what_am_i_results", "what_am_i", "3", 3.2 + 60 + 8},
    {"what_am_i_start_after_play_again", "what_am_i", "2", 8},
    {"gibberish_first_deal", "regularGibberish", "3", 3.2 + 8},
    {"gibberish_results", "regularGibberish", "3", 3.2 + 60 + 8},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, SilentGuesserTest, testing::ValuesIn(states),
                         [](const auto &test) { return test.param.name; });

TEST_P(SilentGuesserTest, ADeviceThatNeverActsEndsTheGameWithAWordForAll)
{
    const Waiting state = GetParam();
    const QString name = state.name;
    play(state.game, 3);
    // "2" asks for another turn, so picks, and picks "3" as the guesser.
    qint64 begun = TimeUtil::Current();
    say("2", "play_again");
    if (!name.endsWith("play_again")) {
        advance(0.5);
        begun = TimeUtil::Current();
        say("2", "start");
        await("playerSelectingGuesser");
    }
    if (!name.endsWith("pick") && !name.endsWith("play_again")) {
        begun = TimeUtil::Current();
        say("2", "select_guesser", {{"guesserUid", "3"}});
        advance(4);
    }
    // The guesser deals, and is silent from then on: nobody judges in time, or a judge does.
    if (name.endsWith("results") || name.endsWith("verdict"))
        say("3", "getAnswer", {{"answer", "Taco"}});
    if (name.endsWith("verdict")) {
        advance(1);
        begun = TimeUtil::Current();
        judge("2", "correct", 0);
    }

    // Only the silence of the whole state and its grace ends the game.
    socket.clearSent();
    expectGivenUpOn(state.silent, state.seconds - 2 - double(TimeUtil::Current() - begun) / 1000, 2.5);
}

TEST_F(SilentGuesserTest, APickedGuesserWhoNeverDealsEndsTheTurnForAllAndTheirOwnDeviceWhenItWakes)
{
    play("what_am_i", 3);
    select("2");
    advance(7);
    EXPECT_EQ(driver.text("timerText"), "53");
    expectGivenUpOn("2", 0, 1.5);
    shot("stalled-guesser-others");

    // On the silent device, once it wakes, the others' word ends the game too.
    play("what_am_i", 3);
    say("2", "select_guesser", {{"guesserUid", selfuid}});
    advance(2);
    // A word about somebody who is not here is nobody's.
    say("3", "stalled", {{"stalledUid", "77"}});
    advance(1);
    ASSERT_NE(gameScene(), nullptr);
    say("3", "stalled", {{"stalledUid", selfuid}});
    EXPECT_TRUE(advanceUntil([this] { return !gameScene(); }, 4));
    await("closedGameGroup", 1);
    EXPECT_EQ(driver.text("closedGameGroup"), "Your app stopped\nanswering");
    shot("stalled-guesser-own");
}

TEST_F(SilentGuesserTest, ADeviceThatWasStoppedItselfBlamesNobodyForTheTimeItWasAway)
{
    play("what_am_i", 3);
    say("2", "play_again");
    advance(0.5);
    say("2", "start");
    await("playerSelectingGuesser");
    say("2", "select_guesser", {{"guesserUid", "3"}});
    advance(1);
    // This device is stopped for a minute, and then hears what came meanwhile.
    Clock::instance()->advance(Clock::fromSeconds(60));
    frames();
    say("3", "getAnswer", {{"answer", "Taco"}});
    advance(3);
    EXPECT_EQ(socket.count("game", "stalled"), 0);
    EXPECT_NE(gameScene(), nullptr);
}
