/*
 * Holds the game catalogue and the one deployment that the app reads. `deployment()` gives a
 * reference to the stored object and `deploy()` assigns over it, so a reference kept across a
 * `deploy()` shows the new settings.
 */
#include "core/config/Config.h"

namespace Config {

const QMap<QString, QString> GAME_SCENES = {
    {"bad_jokes", "BadJokes"},
    {"dodgeball", "Dodgeball"},
    {"draw", "Draw"},
    {"gibberish", "NSFWGibberish"},
    {"laugh_challenge", "LaughChallenge"},
    {"reactionTime", "ReactionTime"},
    {"regularGibberish", "RegularGibberish"},
    {"what_am_i", "WhatAmI"},
    {"whisper_challenge", "WhisperChallenge"},
    {"whisper_challenge_korea", "WhisperChallengeKorea"},
};

const QMap<QString, QString> GAME_NAMES = {
    {"bad_jokes", "Bad Jokes"},
    {"dodgeball", "Dodge Ball"},
    {"draw", "Nose Paint"},
    {"gibberish", "NSFW Gibberish"},
    {"laugh_challenge", "Laugh Challenge"},
    {"reactionTime", "Reaction Time"},
    {"regularGibberish", "Gibberish"},
    {"what_am_i", "What Am I?"},
    {"whisper_challenge", "Whisper Challenge"},
    {"whisper_challenge_korea", "Whisper Challenge Korea"},
};

// Each id listed here is also a key of GAME_SCENES and GAME_NAMES; a game added here needs its
// entry in both, or a lookup there finds nothing.
const QMap<QString, QStringList> GAME_LIST = {
    {"default",
     {"bad_jokes", "dodgeball", "draw", "gibberish", "laugh_challenge", "reactionTime", "regularGibberish", "what_am_i",
      "whisper_challenge"}},
    {"vorenta", {"whisper_challenge_korea"}},
};

namespace {

Deployment current;

} // namespace

const Deployment &deployment()
{
    return current;
}

void deploy(Deployment deployment)
{
    current = std::move(deployment);
}

} // namespace Config
