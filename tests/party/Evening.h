#pragma once

#include "party/Party.h"

/// Members of the club meet as they would: half of them sit down at a table, and the others join a friend there.
void meetAtTheClub(Party &party, int players);

/// Picks the game, plays it to its end, and goes back to the room.
void playThrough(Party &party, const QString &game);
