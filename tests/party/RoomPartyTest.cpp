/*
 * Puts real apps through a call: they join, mute, leave, sign out and lose the server, and after
 * each step the others' screens and ears are checked. A player is seen by the wall colour in their
 * tile and heard by their tone, which has to be switched on first in every new process. Uids are
 * asked for again after each join, since an old one no longer names the tile.
 */
#include "party/Party.h"

#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <cstdio>

namespace {

/// Above the other's head: a narrow picture has a blur on either side, but none above it.
bool sees(Player &viewer, Player &other)
{
    // The tile is scaled to 100 by 100, so this is the middle of its top edge. Channel differences
    // may add up to 45, and the picture has 10 seconds to come.
    return waitUntil([&] { return !differ(viewer.look(other.uid()).pixelColor(50, 2), other.colour); }, 10);
}

// The tests pass an empty list where nobody should be heard.
testing::AssertionResult hears(Player &listener, const std::vector<int> &tones)
{
    return listener.perform({{"heard", tones}, {"seconds", 20}});
}

/// Which side of the tile the yellow clip in the hair is on: -1 left, 1 right, 0 when it can't be told.
int clipSide(const QImage &tile)
{
    // One half needs more than three times the other's yellow pixels plus 3, so a few stray ones
    // decide nothing: 40 against 5 is left, as 40 > 18, but 10 against 3 is 0, as 10 is not above
    // 12.
    const int left = pixelsOf("#ffd84d", tile.copy(0, 0, 50, 100)),
              right = pixelsOf("#ffd84d", tile.copy(50, 0, 50, 100));
    return left > 3 * right + 3 ? -1 : right > 3 * left + 3 ? 1 : 0;
}

} // namespace

TEST(RoomParty, SixPlayersSeeAndHearEachOther)
{
    Party party;
    for (int count = 1; count <= 6; ++count) {
        // One player more each time, so each newcomer joins a call that is already running.
        ASSERT_TRUE(party.gather(count));
        ASSERT_TRUE(party[count - 1].perform({{"tone", party[count - 1].tone}}));
        party[0].shot(QString("room-%1").arg(count));
    }

    for (Player &player : party.players) {
        std::vector<int> tones;
        // Players must see their own tile too, but their own tone is left out of what they hear.
        for (Player &other : party.players) {
            EXPECT_TRUE(sees(player, other)) << player.account.name << " of " << other.account.name;
            if (&other != &player)
                tones.push_back(other.tone);
        }
        EXPECT_TRUE(hears(player, tones)) << player.account.name;
    }

    // One app dies without a goodbye and one quits in order; the first player must notice either
    // within 3 seconds.
    party[5].kill();
    EXPECT_TRUE(party[0].waitForPlayers(5, 3));
    EXPECT_EQ(party[4].quit(), 0);
    EXPECT_TRUE(party[0].waitForPlayers(4, 3));
}

TEST(RoomParty, AGuestComesByLinkMutesAndLeaves)
{
    Party party;
    Player &host = party.add();
    Player &guest = party.add();
    host.launch();
    guest.launch();
    for (Player &player : party.players) {
        ASSERT_TRUE(player.waitForPlayers(1));
        ASSERT_TRUE(player.clearTheView());
    }
    // Makes sure that they start apart, so that only the link can bring them together.
    ASSERT_NE(host.channelId(), guest.channelId());

    ASSERT_TRUE(guest.perform({{"link", "zib://join?c=" + host.channelId()}}));
    // Both players are in the party already, so this launches nobody and just waits for them to
    // meet.
    ASSERT_TRUE(party.gather(2));

    // The same picture, the same way round, however each device frames it.
    const int ownSide = clipSide(guest.look(guest.uid()));
    // Without this, two tiles with no clip to be seen would agree at 0 and pass.
    EXPECT_NE(ownSide, 0);
    EXPECT_TRUE(waitUntil([&] { return clipSide(host.look(guest.uid())) == ownSide; }, 10));

    ASSERT_TRUE(guest.perform({{"tone", guest.tone}}));
    EXPECT_TRUE(hears(host, {guest.tone}));
    ASSERT_TRUE(guest.tap("microphone"));
    EXPECT_TRUE(host.wait(guest.uid() + "/micMuted"));
    EXPECT_TRUE(hears(host, {}));
    host.shot("room-muted");
    ASSERT_TRUE(guest.tap("microphone"));
    EXPECT_TRUE(host.waitGone("micMuted"));
    EXPECT_TRUE(hears(host, {guest.tone}));

    ASSERT_TRUE(guest.tap("leaveButton"));
    ASSERT_TRUE(guest.tap("onTapLeaveChannel"));
    ASSERT_TRUE(party.forAll([](Player &player) { return player.waitForPlayers(1); }));
    EXPECT_NE(host.channelId(), guest.channelId());
    EXPECT_TRUE(hears(host, {}));
    host.shot("room-alone");
}

TEST(RoomParty, TheCallOutlastsTheServerAndTheBackgroundButNotASignOut)
{
    Party party;
    ASSERT_TRUE(party.gather(2));
    Player &host = party[0];
    Player &guest = party[1];
    ASSERT_TRUE(guest.perform({{"tone", guest.tone}}));

    party.server.kill();
    ASSERT_TRUE(host.waitForPlayers(1));
    ASSERT_TRUE(party.server.start());
    // Nobody is launched again: the running apps have to find their way back by themselves.
    ASSERT_TRUE(party.gather(2));
    EXPECT_TRUE(sees(host, guest));

    ASSERT_TRUE(guest.perform({{"focus", false}}));
    EXPECT_TRUE(hears(host, {guest.tone}));
    ASSERT_TRUE(guest.perform({{"focus", true}}));

    ASSERT_TRUE(guest.tap("profileButton"));
    ASSERT_TRUE(guest.tap("onTapSignOut"));
    EXPECT_TRUE(guest.wait("onTapRegularLogin"));
    EXPECT_TRUE(host.waitForPlayers(1));
    EXPECT_TRUE(hears(host, {}));
}

TEST(RoomParty, AMutedGuestStaysMutedOverALeaveAndARestart)
{
    Party party;
    ASSERT_TRUE(party.gather(2));
    Player &host = party[0];
    Player &guest = party[1];
    // The tone goes on through the mute and the rejoin, so silence at the host can only come from
    // the mute.
    ASSERT_TRUE(guest.perform({{"tone", guest.tone}}));
    EXPECT_TRUE(hears(host, {guest.tone}));
    ASSERT_TRUE(guest.tap("microphone"));
    EXPECT_TRUE(host.wait(guest.uid() + "/micMuted"));

    ASSERT_TRUE(guest.tap("leaveButton"));
    ASSERT_TRUE(guest.tap("onTapLeaveChannel"));
    ASSERT_TRUE(host.waitForPlayers(1));
    ASSERT_TRUE(guest.perform({{"link", party.link()}}));
    ASSERT_TRUE(party.gather(2));
    EXPECT_TRUE(host.wait(guest.uid() + "/micMuted"));
    EXPECT_TRUE(hears(host, {}));

    EXPECT_EQ(guest.quit(), 0);
    guest.launch(party.link());
    ASSERT_TRUE(party.gather(2));
    // The new process starts with a silent microphone. Without a tone, the silence checked below
    // would prove nothing about the mute.
    ASSERT_TRUE(guest.perform({{"tone", guest.tone}}));
    EXPECT_TRUE(guest.wait("microphone", "Unmute"));
    EXPECT_TRUE(host.wait(guest.uid() + "/micMuted"));
    EXPECT_TRUE(hears(host, {}));
    ASSERT_TRUE(guest.tap("microphone"));
    EXPECT_TRUE(hears(host, {guest.tone}));
}

// A video server that hangs keeps its connections open: the call must still see it go as soon as one that is killed.
TEST(RoomParty, AVideoServerThatHangsIsToldAsOneThatDiedAndTheCallComesBackWhenItThaws)
{
    Party party;
    ASSERT_TRUE(party.gather(2));
    Player &host = party[0];
    const auto videoServer = [&] {
        // Expects the server to have a single child. Several ids in the list don't parse as one
        // number and give 0.
        QFile children(QString("/proc/%1/task/%1/children").arg(party.server.processId()));
        return children.open(QFile::ReadOnly) ? pid_t(children.readAll().trimmed().toInt()) : pid_t(0);
    };
    // Told within the socket's patience and a keep-alive, with room for a loaded machine: a hang waited 6.3 s before.
    constexpr double toldWithin = 5.5;

    for (const int signal : {SIGKILL, SIGSTOP}) {
        SCOPED_TRACE(signal);
        const pid_t server = videoServer();
        // An id of 0 would make kill() signal the test's own process group.
        ASSERT_GT(server, 0);
        QElapsedTimer gone;
        kill(server, signal);
        gone.start();
        EXPECT_TRUE(host.waitForPlayers(1, toldWithin));
        std::printf("signal %d: the other tile went after %lld ms\n", signal, gone.elapsed());
        if (signal == SIGSTOP) {
            // One who comes by the link meanwhile is told, and gets in once the server is back.
            party.add().launch(party.link());
            ASSERT_TRUE(party.players.back().wait("cantConnectVideoChannel"));
            kill(server, SIGCONT);
        }
        // The test starts no video server after SIGKILL, so this passes only once the party's
        // server has a working one again. The size is 2 in the first pass and 3 in the second,
        // with the newcomer.
        ASSERT_TRUE(party.gather(party.size()));
        EXPECT_TRUE(sees(host, party[1]));
    }
}
