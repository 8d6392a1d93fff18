#include "ChannelTest.h"
#include "PacketLoss.h"

#include "support/channel/BarePeerProcess.h"

#include <QDir>

#include <csignal>
#include <malloc.h>

using testing::ElementsAre;
using ResilienceTest = ChannelTest;

namespace {

qsizetype countOwn(const QString &kind)
{
    return QDir("/proc/self/" + kind).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

} // namespace

TEST_F(ResilienceTest, aKilledMemberGoesAtOnceAndAFrozenOneWithinTenSecondsUntilItThaws)
{
    ann.channel.join("party");
    BarePeerProcess killed(server.configFile(), "party");
    BarePeerProcess frozen(server.configFile(), "party");
    ASSERT_TRUE(waitUntil([&] { return ann.members.size() == 2; }));
    const quint32 killedUid = killed.report()["uid"];
    const quint32 frozenUid = frozen.report()["uid"];

    kill(pid_t(killed.pid()), SIGKILL);
    EXPECT_TRUE(waitUntil([&] { return ann.events.contains(QString("dropped %1").arg(killedUid)); }, 3));

    kill(pid_t(frozen.pid()), SIGSTOP);
    EXPECT_TRUE(waitUntil([&] { return ann.members.isEmpty(); }, 10));

    kill(pid_t(frozen.pid()), SIGCONT);
    EXPECT_TRUE(waitUntil([&] { return ann.members.value(frozenUid).frameCount > 0; }));
}

TEST_F(ResilienceTest, theCallComesBackByItselfAfterTheServerDiesOrHangs)
{
    ASSERT_TRUE(startCall());
    const QString joined = QString("+%1").arg(bob.uid);
    const QString dropped = QString("dropped %1").arg(bob.uid);
    const auto areAlone = [&] { return ann.members.isEmpty() && bob.members.isEmpty(); };

    kill(pid_t(server.janus.processId()), SIGKILL);
    ASSERT_TRUE(waitUntil(areAlone));
    ASSERT_TRUE(areInCall());
    EXPECT_THAT(ann.events, ElementsAre("joined party", joined, dropped, joined));

    kill(pid_t(server.janus.processId()), SIGSTOP);
    ASSERT_TRUE(waitUntil(areAlone));
    kill(pid_t(server.janus.processId()), SIGCONT);
    EXPECT_TRUE(areInCall());
}

TEST_F(ResilienceTest, thePictureKeepsMovingUnderPacketLossAndResumesAfterAnOutage)
{
    int sent = 0;
    ann.film([&] { return BarePeer::movingPicture(sent++); });
    ann.channel.join("party");
    bob.channel.join("party");
    const auto received = [&] { return bob.members.value(ann.uid).frameCount; };
    const auto shownOf = [&](int frames, int lossPercent) {
        const PacketLoss loss(lossPercent);
        const int receivedBefore = received();
        EXPECT_TRUE(waitUntil([&sent, last = sent + frames] { return sent >= last; }, 60));
        return received() - receivedBefore;
    };
    ASSERT_TRUE(waitUntil([&] { return received() > 0; }));

    // Lost on the way to the server and again on the way from it. Without resending, hardly a frame is whole.
    EXPECT_GT(shownOf(300, 5), 75);
    EXPECT_GT(PacketLoss::lostCount(), 50);

    // Too long to be mended by resending: it takes a key frame.
    shownOf(45, 100);
    EXPECT_GT(shownOf(120, 0), 20);
    EXPECT_TRUE(hears(bob, {440}));
    EXPECT_EQ(bob.events.size(), 2);
}

TEST_F(ResilienceTest, fiftyVisitsLeakNoThreadSocketOrMemory)
{
    ann.channel.join("party");
    const auto visit = [&](int times) {
        for (int i = 0; i < times; ++i) {
            bob.channel.join("party");
            ASSERT_TRUE(sees(bob, ann, Qt::red) && sees(ann, bob, Qt::blue)) << "visit " << i;
            bob.channel.leave();
            ASSERT_TRUE(waitUntil([&] { return ann.members.isEmpty() && bob.members.isEmpty(); }));
        }
    };
    // The first visits fill caches of the media library that then stay: about 1.4 MB over fifty, against 0.3 MB over
    // the next fifty. What is measured is the visits after those.
    ASSERT_NO_FATAL_FAILURE(visit(25));
    const qsizetype threads = countOwn("task");
    const qsizetype files = countOwn("fd");
    const size_t heap = mallinfo2().uordblks;

    ASSERT_NO_FATAL_FAILURE(visit(50));

    // GLib keeps a few idle threads for a while.
    EXPECT_LE(countOwn("task"), threads + 8);
    EXPECT_LE(countOwn("fd"), files + 2);
    EXPECT_LE(mallinfo2().uordblks, heap + 2'000'000);
}
