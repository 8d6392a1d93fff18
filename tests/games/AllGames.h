#pragma once

#include "support/games/GameTest.h"

/// How one game differs in the flow that all share.
struct GameCase
{
    const char *id;
    const char *closeNameKey = "closeGameUsername";
    bool endsWhenAPlayerDrops = true; ///< A ready player, just after the start.
    bool playsAlone = false;
    bool hasModeForOne = false; ///< Alone, it plays in a mode of its own, with no "start".
};

inline const GameCase allGames[] = {
    {.id = "bad_jokes", .closeNameKey = "closeGameName"},
    {.id = "dodgeball", .endsWhenAPlayerDrops = false, .playsAlone = true},
    {.id = "draw", .playsAlone = true, .hasModeForOne = true},
    {.id = "gibberish",
     .closeNameKey = "closeGameName",
     .endsWhenAPlayerDrops = false,
     .playsAlone = true,
     .hasModeForOne = true},
    {.id = "laugh_challenge"},
    {.id = "reactionTime", .playsAlone = true},
    {.id = "regularGibberish",
     .closeNameKey = "closeGameName",
     .endsWhenAPlayerDrops = false,
     .playsAlone = true,
     .hasModeForOne = true},
    {.id = "what_am_i", .closeNameKey = "closeGameName", .playsAlone = true, .hasModeForOne = true},
    {.id = "whisper_challenge"},
    {.id = "whisper_challenge_korea"},
};

/// A test that runs once for every game, with whatever any of them needs.
class AllGamesTest : public GameTest, public testing::WithParamInterface<GameCase>
{
protected:
    AllGamesTest()
    {
        const Json words{"first", "second", "third", "fourth"};
        const Json pairs{{{"q", "eye scream"}, {"a", "ice cream"}}, {{"q", "hoe tell"}, {"a", "hotel"}}};
        content = {
            {"whisper", words}, {"draw", words}, {"jokes", words}, {"gibberish", pairs}, {"regularGibberish", pairs}};
        content["laugh"] = Json::array({{{"url", "https://clips.example/one.mp4"}}});
    }

    const QString id = GetParam().id;
};

#define FOR_ALL_GAMES(Suite)                                                                                           \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::ValuesIn(allGames), [](const auto &test) { return test.param.id; })
