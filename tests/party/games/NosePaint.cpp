/*
 * Plays two turns per player by tapping the scoreboard of whoever is to get the word, then checks
 * the totals.
 */
#include "party/games/Games.h"

/// The second player guesses every word but their own, which the first gets.
void playNosePaint(Party &party)
{
    const QString firstUid = party[0].uid();
    const QString winnerUid = party[1].uid();
    for (int turn = 0; turn < 2 * party.size(); ++turn) {
        Player *drawer = party.whoShows("performerUIGroup");
        ASSERT_TRUE(drawer) << "in turn " << turn;
        ASSERT_TRUE(drawer->tap((drawer == &party[1] ? firstUid : winnerUid) + "/onTapPlayerScoreboard"));
        ASSERT_TRUE(drawer->waitGone("performerUIGroup"));
    }

    ASSERT_TRUE(party.allShow(winnerUid + "/winner_purple", "winner"));
    // The totals fit 100 a guess and 50 a drawing: with three players, 4 * 100 + 2 * 50 = 500.
    EXPECT_TRUE(party.allShow(winnerUid + "/points_BG", QString::number(100 + 200 * (party.size() - 1))));
    EXPECT_TRUE(party.allShow(firstUid + "/points_BG", "300"));
    EXPECT_TRUE(party.allShow(party[2].uid() + "/points_BG", "100"));
}
