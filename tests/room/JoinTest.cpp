/*
 * Follows the way into a video channel from sign-in to quitting, with the backend, the socket and
 * the video channel replaced by fakes that record what they're asked. A test usually loads the
 * room, hands over the signed-in user and advances the clock past the splash; what it joined then
 * stands in `channel.joins`. Links, failing services, sign-out and focus changes come in at chosen
 * moments of that sequence. The times are part of the test, since the splash and the connection
 * check run on the same clock.
 */
#include "platform/base/VideoPass.h"
#include "support/room/RoomTest.h"

using JoinTest = RoomTest;

TEST_F(JoinTest, LandsInANewChannelBehindTheSplash)
{
    QList<Json> notices;
    // Listens before the room loads, so that the notice of the first join can't be missed.
    EventManager::instance()->eventStatus.addListener(&owner, [&](const EventData &event) { notices += event.data; });
    loadRoom();
    handOver();
    advance(0.9);
    EXPECT_EQ(driver.text("loadingSplash/progressStatusText"), "Got some stuff");
    EXPECT_TRUE(fakeLobby.showsFriends);
    // At 0.9 seconds the lobby already shows friends, but the join is still to come; it has
    // happened by 3.8 seconds.
    EXPECT_TRUE(channel.joins.isEmpty());

    advance(2.9);
    EXPECT_EQ(channel.joins, QStringList{home});
    EXPECT_EQ(driver.text("loadingSplash/progressStatusText"), "You’re in!");
    EXPECT_EQ(socket.last("update"), Json({{"channelId", home}, {"userId", "me"}}));
    EXPECT_EQ(notices, QList<Json>({{{"isSelfJoinChannel", true}, {"isOnline", true}, {"channelId", home}}}));
    shot("room-splash");

    advance(10);
    EXPECT_FALSE(driver.shows("loadingSplash"));
    EXPECT_TRUE(driver.shows(selfuid));
    EXPECT_FALSE(room()->cantConnectVideoChannel());
    // Alone in the channel, the player has nobody to send a state or video frames to.
    EXPECT_EQ(socket.count("playerState"), 0);
    EXPECT_EQ(channel.frameCount, 0);
}

// The backend takes the pass back when the sign-in ends; a video server run elsewhere is reached with a key of its own.
TEST_F(JoinTest, TheVideoServerLetsTheDeviceInOnThePassOfItsOwnSignIn)
{
    loadRoom();
    handOver();
    EXPECT_EQ(channel.enginePass, VideoPass::of("my-session"));
    // The same session needs no new engine, so the count stays at 1 when the engine is loaded
    // again.
    room()->loadEngine();
    EXPECT_EQ(channel.enginesMade, 1);

    User next = me();
    next.session = "next-session";
    holdUser(next);
    // A new user alone doesn't change the pass here: the engine is loaded again, and picks up the
    // session held at that moment.
    room()->loadEngine();
    EXPECT_EQ(channel.enginePass, VideoPass::of("next-session"));
    EXPECT_NE(channel.enginePass, VideoPass::of("my-session"));

    // The demo lobby has no sign-in.
    redeploy([](auto &deployment) { deployment.API_VIDEO_CHANNEL_DEMO = "the-demo-key"; });
    holdUser(User());
    room()->loadEngine();
    EXPECT_EQ(channel.enginePass, "the-demo-key");

    // A key of the deployment's own goes before the demo key, which is still set from the step
    // above.
    redeploy([](auto &deployment) { deployment.API_VIDEO_CHANNEL = "its-own-key"; });
    room()->loadEngine();
    EXPECT_EQ(channel.enginePass, "its-own-key");
}

TEST_F(JoinTest, ALinkOpenedBeforeSignInWaits)
{
    loadRoom();
    // Raised with nobody signed in. The channel name must be kept until the hand-over, and then
    // replace the new channel that would otherwise be asked for.
    EventManager::instance()->eventDeepLink.raise("party");
    advance(10);
    EXPECT_FALSE(channel.hasEngine);

    handOver();
    advance(5);
    EXPECT_EQ(channel.joins, QStringList{"party"});
    EXPECT_EQ(backend.count("channel/new"), 0);
    // The invitation is used up by the join, so it can't lead a later join back to this channel.
    EXPECT_EQ(room()->invitedChannel(), "");
    EXPECT_FALSE(driver.shows("roomTitleText")) << "a channel that is no table has no name";
}

TEST_F(JoinTest, ALinkToATableShowsItsName)
{
    backend.reply("table/get", {{"channelId", "t7"}, {"channelName", "Table t7"}});
    // Set before the room is entered, as a link that started the app would be.
    application.startLink = "zib://join?c=t7";
    enterRoom();
    EXPECT_EQ(channel.joins, QStringList{"t7"});
    EXPECT_EQ(backend.lastBody("table/get"), Json({{"channelId", "t7"}}));
    EXPECT_EQ(driver.text("roomTitleText"), "Table t7");
    shot("room-link-to-table");
}

TEST_F(JoinTest, ALinkWithoutAChannelGivesANewOne)
{
    application.startLink = "zib://join";
    enterRoom();
    EXPECT_EQ(channel.joins, QStringList{home});
}

TEST_F(JoinTest, NeverJoinsTheNamelessChannel)
{
    // A channel without its id is no answer: the backend is asked again until it names one.
    backend.reply("channel/new", Json::object());
    loadRoom();
    handOver();
    // Long enough for the splash to have run its course; there's still no join, since an empty id
    // would be a channel too.
    advance(12);
    EXPECT_TRUE(channel.joins.isEmpty());
    backend.reply("channel/new", {{"channelId", "later"}});
    advance(25);
    EXPECT_EQ(channel.joins, QStringList{"later"});
    EXPECT_FALSE(driver.shows("loadingSplash"));
}

TEST_F(JoinTest, AnUnreachableServiceLeavesLocalGamesUntilItAnswers)
{
    channel.isReachable = false;
    loadRoom();
    handOver();
    // The steps add up: at 5.9 seconds the splash still waits, at 8.9 the check is counting, and
    // at 9.9 it gives up and opens the lobby for offline play.
    advance(5.9);
    EXPECT_EQ(driver.text("progressStatusText"), "Pew");
    advance(3);
    EXPECT_EQ(driver.text("progressStatusText"), "Checking... 1");
    EXPECT_FALSE(fakeLobby.isOffline);
    advance(1);
    EXPECT_TRUE(room()->cantConnectVideoChannel());
    EXPECT_TRUE(fakeLobby.isOffline);
    EXPECT_FALSE(driver.shows("loadingSplash"));
    // The check waits on the one join already made and doesn't repeat it.
    EXPECT_EQ(channel.joins.size(), 1);

    // A confirmation after the room gave up still counts, and takes back both offline flags.
    channel.confirmJoin();
    EXPECT_FALSE(room()->cantConnectVideoChannel());
    EXPECT_FALSE(fakeLobby.isOffline);
}

TEST_F(JoinTest, ASuccessWhileCheckingIsStillASuccess)
{
    channel.isReachable = false;
    loadRoom();
    handOver();
    // Confirmed while the connection is still being checked, before the point near 10 seconds
    // where the room would give up.
    advance(7);
    channel.confirmJoin();
    advance(10);
    EXPECT_FALSE(room()->cantConnectVideoChannel());
}

TEST_F(JoinTest, SignOutCallsOffWhateverJoinWasPending)
{
    backend.reply("channel/get", {{"channelId", "friends"}});
    const auto joinFriend = [] { room()->joinFriend("friend", {}, {}); };
    // Each entry starts a join and leaves it at a different stage. "A friend" goes half a second
    // further than "a friend being looked up".
    const std::map<std::string, std::function<void()>> pendingJoins{
        {"the first", [&] { room()->joinSelfieCam(); }},
        {"a new channel being asked for", [] { room()->autoJoinChannel(); }},
        {"a friend being looked up", joinFriend},
        {"a friend", [&] { joinFriend(), advance(0.5); }},
        {"a table", [] { room()->joinPublicRoom("table", "Table"); }},
        {"after the leave button", [] { room()->onTapLeaveChannel(); }},
    };
    for (const auto &[name, begin] : pendingJoins) {
        SCOPED_TRACE(name);
        enterRoom();
        // Entering the room joins a channel itself, so that is cleared away before the join under
        // test begins.
        channel.joins.clear();
        begin();
        room()->leaveChannel(true);
        room()->joinSelfieCam(); // A hand-over that was under way goes on.
        advance(10);
        EXPECT_EQ(channel.joins, QStringList());
        EXPECT_EQ(room()->channelId(), "");
    }
}

TEST_F(JoinTest, SignOutIsSilentAndTheNextSignInJoinsAgain)
{
    enterRoom();
    addPlayer("2");
    // Mutes the microphone, so that the check below shows sign-out undoing it for the next player.
    AudioController::instance()->onTapMic();
    socket.clearSent();
    room()->leaveChannel(true);
    advance(2);
    EXPECT_TRUE(socket.allSent().isEmpty());
    EXPECT_EQ(channel.channelId, "");
    EXPECT_FALSE(channel.isAudioMuted);

    // The next sign-in gets another uid, which shows that the list of players starts afresh:
    // neither the old own uid nor player 2 remains.
    channel.ownUid = 1001;
    handOver();
    advance(5);
    EXPECT_EQ(channel.channelId, "home2");
    EXPECT_EQ(room()->uids(), QStringList{"1001"});
    EXPECT_TRUE(driver.shows("1001"));
}

TEST_F(JoinTest, OnlyAPlayerAloneGoesQuietInTheBackground)
{
    enterRoom();
    application.setFocus(false);
    EXPECT_FALSE(socket.isOpen());
    EXPECT_FALSE(channel.isAudioEnabled);
    application.setFocus(true);
    frames(3);
    EXPECT_TRUE(channel.isAudioEnabled);
    // The socket was closed, so coming back has to tell the backend again which channel the player
    // is in.
    EXPECT_EQ(socket.last("update")["channelId"], Json(home));

    addPlayer("2");
    application.setFocus(false);
    EXPECT_TRUE(socket.isOpen());
    EXPECT_TRUE(channel.isAudioEnabled);
    // With company the socket stays open in the background, yet returning connects once more, so
    // the count is taken before focus comes back.
    const int connects = socket.connectCount();
    application.setFocus(true);
    frames(3);
    EXPECT_EQ(socket.connectCount(), connects + 1);
}

TEST_F(JoinTest, QuitTellsTheOthers)
{
    enterRoom();
    application.onQuit.raise();
    EXPECT_FALSE(channel.hasEngine);
    // The message must still name the channel and the uid, although the engine is gone by the end
    // of quitting.
    EXPECT_EQ(socket.sent("quit"),
              QList<Json>({{{"state", "quitApp"}, {"uid", selfuid}, {"channelId", home}, {"userId", "me"}}}));
}
