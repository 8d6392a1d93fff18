#pragma once

#include "party/Party.h"

// Each plays a game that has just been picked to its end screen, and checks that all agree on the result.

void playLaughChallenge(Party &party);
void playReactionTime(Party &party);
void playBadJokes(Party &party);
void playWhisperChallenge(Party &party);
/// What Am I? and both editions of Gibberish.
void playGuesserGame(Party &party);
void playNosePaint(Party &party);
/// It has no end: a ball is thrown, and seen by a third player.
void playDodgeball(Party &party);
