/*
 * Plays the whole challenge through the players' screens, two rounds of turns, and checks the
 * scores shown at the end.
 */
#include "party/games/Games.h"

/// The second player guesses every phrase but their own, which they skip.
void playWhisperChallenge(Party &party)
{
    Player &winner = party[1];
    const QString winnerUid = winner.uid();
    for (int turn = 0; turn < 2 * party.size(); ++turn) {
        Player *talker = party.whoShows("performerUIGroup");
        ASSERT_TRUE(talker) << "in turn " << turn;
        ASSERT_TRUE(talker->tap(talker == &winner ? "onTapSkip" : winnerUid + "/onTapPlayerScoreboard"));
        ASSERT_TRUE(talker->waitGone("performerUIGroup"));
    }

    ASSERT_TRUE(party.allShow(winnerUid + "/winner_purple", "winner"));
    // With four players, eight turns less the two skipped ones give the winner 6 points.
    EXPECT_TRUE(party.allShow(winnerUid + "/points_BG", QString::number(2 * (party.size() - 1))));
    EXPECT_TRUE(party.allShow(party[0].uid() + "/points_BG", "0"));
}
