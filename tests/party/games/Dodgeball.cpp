#include "party/games/Games.h"

/// The first player throws at the second until the third sees a ball.
void playDodgeball(Party &party)
{
    const QString target = party[1].uid();
    // Nothing else in a tile is as yellow and as green. The buttons lie below this part.
    const auto seesBall = [&] { return pixelsOf("#d4f228", party[2].look(target).copy(0, 0, 100, 60)) > 50; };
    party[2].shot("dodge-party");
    ASSERT_FALSE(seesBall());
    EXPECT_TRUE(waitUntil([&] { return party[0].tap(target + "/ontapCenterFire") && seesBall(); }, 60));
    EXPECT_TRUE(waitUntil([&] { return !seesBall(); }));
}
