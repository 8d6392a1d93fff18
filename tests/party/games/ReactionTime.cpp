/*
 * Plays three rounds by changing the faces before the cameras, led by the instructions on the
 * second player's screen.
 */
#include "party/games/Games.h"

/// The first player's mouth is always open, the second opens it on red, and the others never do.
void playReactionTime(Party &party)
{
    constexpr int rounds = 3;
    Player &winner = party[1];
    const QString winnerUid = winner.uid();
    ASSERT_TRUE(party[0].showFace("open"));
    for (int round = 1; round <= rounds; ++round) {
        ASSERT_TRUE(winner.wait("mouthOpenInstructions", "Open Mouth!"));
        ASSERT_TRUE(winner.showFace("open"));
        // With three players the winner's total goes 3, 6, 9.
        ASSERT_TRUE(winner.wait(winnerUid + "/points_BG", QString::number(round * party.size())));
        ASSERT_TRUE(winner.showFace("neutral"));
        winner.shot(QString("reaction-party-%1").arg(round));
        if (round < rounds) {
            // Waits for the next round's text, or the loop could take the old "Open Mouth!" for a
            // new one.
            ASSERT_TRUE(winner.wait("mouthOpenInstructions", "when red"));
        }
    }

    ASSERT_TRUE(party.allShow(winnerUid + "/winner_purple", "winner"));
    EXPECT_TRUE(party.allShow(winnerUid + "/points_BG", QString::number(rounds * party.size())));
    EXPECT_TRUE(party.allShow(party[0].uid() + "/points_BG", "0"));
    // One point less than the winner each round: 6 with three players.
    EXPECT_TRUE(party.allShow(party[2].uid() + "/points_BG", QString::number(rounds * (party.size() - 1))));
    ASSERT_TRUE(party[0].showFace("neutral"));
}
