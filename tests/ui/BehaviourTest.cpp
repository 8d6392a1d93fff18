/*
 * Checks the timing helpers of the interface, and how anchored rectangles turn into item geometry.
 * The timing tests move the clock with advance() and place their steps just before or after a
 * limit, so that a timer restarted wrongly gives a different result.
 */
#include "support/SceneTest.h"
#include "ui/YUp.h"
#include "ui/behaviour/Animator.h"
#include "ui/behaviour/Debounce.h"
#include "ui/behaviour/TapLock.h"

namespace {

using Behaviour = SceneTest;

TEST_F(Behaviour, PlayLeavesARunningStateAloneAndRestartDoesNot)
{
    auto *animator = qobject_cast<Animator *>(load(R"(import Zib.Ui
        Animated {
            id: banner
            states: State { name: "slide" }
            transitions: Transition {
                to: "slide"
                NumberAnimation { target: banner; property: "z"; from: 0; to: 100; duration: 1000 }
            }
        })"));
    ASSERT_TRUE(animator);

    animator->play("slide");
    advance(0.5);
    animator->play("slide");
    advance(0.2);
    // The slide covers 100 in a second, so 0.5 and 0.2 seconds make 70. Had the second play()
    // begun anew, it would be 20, as it is after restart() below.
    EXPECT_NEAR(animator->z(), 70, 8);

    animator->restart("slide");
    advance(0.2);
    EXPECT_NEAR(animator->z(), 20, 8);
}

TEST_F(Behaviour, DebounceActsOnceAfterTheLastTrigger)
{
    int calls = 0;
    Debounce debounce(&owner, 0.35, {&owner, [&] { ++calls; }});
    for (int key = 0; key < 3; ++key) {
        debounce.trigger();
        // Shorter than the delay of 0.35, so each trigger has to put the call off again.
        advance(0.3);
    }
    EXPECT_EQ(calls, 0);
    advance(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Behaviour, ARefusedTapDoesNotProlongTheLock)
{
    TapLock lock;
    EXPECT_TRUE(lock.tryLock(1));
    advance(0.9);
    EXPECT_FALSE(lock.tryLock(1));
    advance(0.1);
    // A full second after the first tap. Had the refusal at 0.9 renewed the lock, it would last
    // until 1.9.
    EXPECT_TRUE(lock.tryLock(1));
}

TEST(YUp, TurnsAnchoredRectanglesIntoItemGeometry)
{
    const QSizeF canvas(750, 1334);
    // Offsets count upwards: the centre is 100 above the bottom, at 1234, and half the height puts
    // the top at 1194. Across, 375 + 10 - 100 is 285.
    EXPECT_EQ(YUp::rect(canvas, YUp::bottom, YUp::centre, {10, 100}, {200, 80}), QRectF(285, 1194, 200, 80));
    // The lower edge is 20 above the middle, at 647 from the top, and the upper one 40 below the
    // top, which leaves 607.
    EXPECT_EQ(YUp::stretched(canvas, YUp::left, YUp::topRight, {10, 20}, {-30, -40}), QRectF(10, 40, 710, 607));
}

} // namespace
