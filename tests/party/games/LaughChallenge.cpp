#include "party/games/Games.h"

/// The first player smiles at every clip, and the third gapes at the first and then leaves the camera's view, so the
/// second wins alone.
void playLaughChallenge(Party &party)
{
    constexpr int rounds = 5;
    ASSERT_TRUE(party[0].showFace("smile"));
    ASSERT_TRUE(party[2].showFace("open"));
    ASSERT_TRUE(party[0].wait("youLaughed"));
    ASSERT_TRUE(party[2].wait("youLaughed"));
    // An empty chair is told that its face can't be seen, and scores nothing.
    ASSERT_TRUE(party[2].showFace("neutral", {2000, 0}));
    ASSERT_TRUE(party[2].wait(party[2].uid() + "/faceMissing"));
    party[2].shot("laugh-party-unseen");

    const QString winnerUid = party[1].uid();
    for (int round = 1; round <= rounds; ++round) {
        party[1].shot(QString("laugh-party-%1").arg(round));
        ASSERT_TRUE(party[1].wait(winnerUid + "/points_BG", QString::number(round), 60));
    }

    ASSERT_TRUE(party.allShow(winnerUid + "/winner_purple"));
    EXPECT_TRUE(party.allShow(winnerUid + "/points_BG", QString::number(rounds)));
    EXPECT_TRUE(party.allShow(party[0].uid() + "/points_BG", "0"));
    EXPECT_TRUE(party.allShow(party[2].uid() + "/points_BG", "0"));
    ASSERT_TRUE(party[0].showFace("neutral"));
    ASSERT_TRUE(party[2].showFace("neutral"));
}
