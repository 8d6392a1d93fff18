/*
 * Checks when tasks, delayed calls and event listeners run, and when they must stop. Player writes
 * down the frame of each step, and the tests compare these with frames worked out at 30 a second.
 * One test runs the engine in real time; where time matters in the rest, they advance it by hand.
 */
#include "platform/engine/Component.h"
#include "support/SceneTest.h"

#include <QElapsedTimer>

using testing::ElementsAre;

namespace {

/// Notes the frame of each step.
struct Player : Component
{
    std::vector<qint64> steps;

    void note() { steps.push_back(Engine::instance()->frameCount()); }
    // No frame has this number, so a call that should not come shows in the steps.
    void noteNever() { steps.push_back(-1); }

    Task timeline()
    {
        note();
        co_await nextFrame();
        note();
        co_await seconds(2);
        note();
    }

    /// Works for a third of a frame before each wait of three frames.
    Task busyThenWaiting()
    {
        note();
        for (int wait = 0; wait < 5; ++wait) {
            QElapsedTimer work;
            work.start();
            while (work.elapsed() < 11) {}
            co_await seconds(0.1);
            note();
        }
    }

    Task interrupted(std::function<void()> interruption)
    {
        co_await nextFrame();
        interruption();
        co_await nextFrame();
        ADD_FAILURE() << "A stopped task went on.";
    }
};

using SchedulerTest = SceneTest;

} // namespace

TEST_F(SchedulerTest, ATaskReadsLikeItsTimeline)
{
    Player player;
    const Task task = player.timeline();
    advance(2);
    EXPECT_TRUE(task.isRunning());
    // The wait of 2 s began on frame 1 and lasts 60 frames, so frame 60 is one too early and frame
    // 61 ends it.
    frames();
    EXPECT_FALSE(task.isRunning());
    EXPECT_THAT(player.steps, ElementsAre(0, 1, 61));
}

TEST_F(SchedulerTest, AWaitInRealTimeEndsAsManyFramesOnAsItLasts)
{
    Player player;
    std::optional<Task> task;
    player.after(0.1, [&] { task = player.busyThenWaiting(); });
    engine.run();
    ASSERT_TRUE(waitUntil([&] { return task && !task->isRunning(); }, 5));
    // A late frame may make a wait fewer frames, never more.
    ASSERT_EQ(player.steps.size(), 6u);
    for (size_t wait = 1; wait < player.steps.size(); ++wait)
        EXPECT_LE(player.steps[wait] - player.steps[wait - 1], 3) << wait;
}

TEST_F(SchedulerTest, StoppingAComponentFromInsideATaskStopsWhatItHoldsAndNoMore)
{
    // The order matters: piece is destroyed before game and so leaves its parent, which would
    // otherwise delete an object on the stack.
    Player game, piece, other;
    piece.setParent(&game);
    // Started before piece's task, so on frame 1 it stops that task before its second note. The
    // call invoked for 1 s is no task and still comes on frame 30.
    game.interrupted([&] { Scheduler::stopTasksWithin(&game); });
    piece.timeline();
    piece.invoke(&Player::note, 1);
    other.timeline();
    advance(3);
    EXPECT_THAT(piece.steps, ElementsAre(0, 30));
    EXPECT_THAT(other.steps, ElementsAre(0, 1, 61));
}

TEST_F(SchedulerTest, ATaskMayDestroyItsOwnComponent)
{
    auto player = std::make_unique<Player>();
    player->after(1, [] { ADD_FAILURE() << "A destroyed component was called."; });
    player->interrupted([&] { player.reset(); });
    advance(2);
    EXPECT_EQ(player, nullptr);
}

TEST_F(SchedulerTest, CallsRepeatAndAreCancelledByMethod)
{
    Player player;
    player.invokeRepeating(&Player::note, 1, 4);
    player.invoke(&Player::noteNever, 2);
    player.cancelInvoke(&Player::noteNever);
    advance(10);
    EXPECT_TRUE(player.isInvoking(&Player::note));
    player.cancelInvoke(&Player::note);
    advance(10);
    // First after 1 s, then every 4: seconds 1, 5 and 9, at 30 frames each. Uncancelled, frame 390
    // would follow.
    EXPECT_THAT(player.steps, ElementsAre(30, 150, 270));
}

TEST_F(SchedulerTest, AStallIsNotMadeUpFor)
{
    Player player;
    player.invokeRepeating(&Player::note, 1, 1);
    Clock::instance()->advance(std::chrono::minutes(1));
    advance(0.5);
    // The minute jumps by with no frame in it: of the calls that fell due, one is made, not sixty.
    EXPECT_EQ(player.steps.size(), 1u);
}

TEST_F(SchedulerTest, ListenersChangeFromTheNextRaiseButTheDeadAreNotCalled)
{
    Event<int> event;
    QStringList heard;
    QObject removed;
    auto destroyed = std::make_unique<QObject>();
    event.addListener(&owner, [&](int round) {
        if (round == 1) {
            event.addListener(&owner, [&] { heard << "added"; });
            event.removeListener(&removed);
            destroyed.reset();
        }
    });
    event.addListener(&removed, [&] { heard << "removed"; });
    event.addListener(destroyed.get(), [&] { heard << "destroyed"; });

    event.raise(1);
    event.raise(2);
    // Round 1 still reaches the removed listener but not the added one, and round 2 the reverse.
    // The destroyed one is silent even in round 1, though it was alive when the raise began.
    EXPECT_EQ(heard, (QStringList{"removed", "added"}));
}
