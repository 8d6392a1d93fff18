#include "party/games/Games.h"

/// The first player smiles at every clip and the third gapes at the first, so the second is among the winners.
void playLaughChallenge(Party &party)
{
    constexpr int rounds = 5;
    ASSERT_TRUE(party[0].showFace("smile"));
    ASSERT_TRUE(party[2].showFace("open"));
    ASSERT_TRUE(party[0].wait("youLaughed"));
    ASSERT_TRUE(party[2].wait("youLaughed"));
    ASSERT_TRUE(party[2].showFace("neutral"));

    const QString winnerUid = party[1].uid();
    for (int round = 1; round <= rounds; ++round) {
        party[1].shot(QString("laugh-party-%1").arg(round));
        ASSERT_TRUE(party[1].wait(winnerUid + "/points_BG", QString::number(round), 60));
    }

    ASSERT_TRUE(party.allShow(winnerUid + "/winner_purple"));
    EXPECT_TRUE(party.allShow(winnerUid + "/points_BG", QString::number(rounds)));
    EXPECT_TRUE(party.allShow(party[0].uid() + "/points_BG", "0"));
    EXPECT_TRUE(party.allShow(party[2].uid() + "/points_BG", QString::number(rounds - 1)));
    ASSERT_TRUE(party[0].showFace("neutral"));
}
