#include "party/games/Games.h"

/// Everybody laughs at every joke, but for the second player's first, at which the first player keeps a straight face.
void playBadJokes(Party &party)
{
    ASSERT_TRUE(party.forAll([](Player &player) { return player.showFace("smile"); }));
    bool hasHeldBack = false;
    for (int turn = 0; turn < 2 * party.size(); ++turn) {
        Player *teller = party.whoShows("joke01");
        ASSERT_TRUE(teller) << "in turn " << turn;
        const bool holdsBack = teller == &party[1] && !std::exchange(hasHeldBack, true);
        ASSERT_TRUE(party[0].showFace(holdsBack ? "neutral" : "smile"));
        ASSERT_TRUE(teller->tap("joke01"));
        ASSERT_TRUE(teller->waitGone("joke01"));
    }

    const int all = 2 * (party.size() - 1);
    ASSERT_TRUE(party.allShow(party[0].uid() + "/winner_purple", "tied"));
    EXPECT_TRUE(party.allShow(party[0].uid() + "/points_BG", QString::number(all)));
    EXPECT_TRUE(party.allShow(party[1].uid() + "/points_BG", QString::number(all - 1)));
    EXPECT_TRUE(party.forAll([](Player &player) { return player.showFace("neutral"); }));
}
