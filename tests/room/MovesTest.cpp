/*
 * Moves the player between channels by the leave button, a friend, a public room or a link, and
 * reads from channel.joins which channels were really entered. SetUp empties that list after
 * entering home, so it holds just the moves of the test. A move takes seconds to complete and a
 * later one can replace it meanwhile, so the amounts passed to advance are part of what is tested.
 * The backend's answers to channel/get and channel/new name the target or withhold it.
 */
#include "support/room/RoomTest.h"

class MovesTest : public RoomTest
{
protected:
    void SetUp() override
    {
        enterRoom();
        channel.joins.clear();
    }

    void openLink(const QString &url)
    {
        // The whole link is stored before the event is raised, because the event itself carries
        // just the value of c.
        Globals::urlDeepLink = url;
        EventManager::instance()->eventDeepLink.raise(Parser::getStringFromUrlParametersString(url, "c"));
    }

    void joinFriend()
    {
        // Shown beforehand, so that a test can see it being taken away both on success and on
        // error.
        fakeLobby.showsLoadingBox = true;
        room()->joinFriend("ada", {&owner, [this] { outcomes += "joined"; }},
                           {&owner, [this] { outcomes += "error"; }});
    }

    QStringList outcomes;
};

TEST_F(MovesTest, TheLeaveButtonLeadsToANewChannelAndTheFriendsList)
{
    room()->onTapOpenLeaveChannelWarning();
    EXPECT_FALSE(room()->leaveChannelWarning()) << "alone, there is nothing to leave";
    addPlayer("2");
    room()->onTapOpenLeaveChannelWarning();
    EXPECT_TRUE(room()->leaveChannelWarning());
    AudioController::instance()->onTapMic();
    // Reset here, so that the sheet seen at the end must have been opened by the leave.
    fakeLobby.showsFriends = false;

    room()->onTapLeaveChannel();
    EXPECT_FALSE(room()->leaveChannelWarning());
    // The message still carries the id of the old channel, home, so it is built before the player
    // has moved on.
    EXPECT_EQ(socket.sent("status"),
              QList<Json>({{{"state", "leaveChannel"}, {"uid", selfuid}, {"userId", "me"}, {"channelId", home}}}));
    EXPECT_FALSE(driver.shows("2"));

    advance(3);
    EXPECT_EQ(channel.joins, QStringList{"home2"});
    EXPECT_EQ(room()->userIdsByUid().keys(), QStringList{selfuid});
    EXPECT_TRUE(fakeLobby.showsFriends);
}

// A leave lets go of a game's silence, but the player's own choice is theirs: the newcomers of the next channel hear
// nothing and are told so.
TEST_F(MovesTest, AMutedPlayerStaysMutedWhereverTheyGo)
{
    addPlayer("2");
    AudioController::instance()->onTapMic();
    AudioController::instance()->silence(true);
    room()->onTapLeaveChannel();
    EXPECT_TRUE(channel.isAudioMuted);
    EXPECT_FALSE(AudioController::instance()->isSilenced());
    EXPECT_EQ(socket.count("playerState", "enableMic"), 0);

    advance(3);
    ASSERT_EQ(channel.joins, QStringList{"home2"});
    // Emptied after the arrival in home2, so that the single muteMic counted below is the one sent
    // for player 3.
    socket.clearSent();
    addPlayer("3");
    advance(2);
    EXPECT_TRUE(channel.isAudioMuted);
    EXPECT_EQ(socket.count("playerState", "muteMic"), 1);
    EXPECT_EQ(socket.count("playerState", "enableMic"), 0);
}

TEST_F(MovesTest, LeavingFromAGameJoinsOneChannelOnly)
{
    // As every game does.
    EventManager::instance()->eventSetGameState.addListener(&owner, [](const EventData &event) {
        // This leaves a second time from within the leave that raised the event; the join of home2
        // must still happen once.
        if (event.data["state"] == "leavingChannel")
            room()->leaveChannel(false);
    });
    room()->onTapLeaveChannel();
    advance(3);

    fakeHub.isPlaying = true;
    fakeLobby.showsFriends = false;
    // The tags are there to show that a room's name appears character for character and is not
    // interpreted as markup.
    room()->joinPublicRoom("table", "Night <b>Owls</b>");
    advance(1.4);
    // After 1.4 seconds the public room is still waiting to be joined. It is entered in the next
    // three, and unlike the leave button it does not open the friends list.
    EXPECT_EQ(channel.joins, QStringList{"home2"});
    advance(3);
    EXPECT_EQ(channel.joins, QStringList({"home2", "table"}));
    EXPECT_FALSE(fakeHub.isPlaying);
    EXPECT_TRUE(room()->isJoinedRoom() && room()->isReadyToPlay());
    EXPECT_FALSE(fakeLobby.showsFriends);
    EXPECT_EQ(driver.text("roomTitleText"), "Night <b>Owls</b>");

    room()->leaveChannel(false);
    EXPECT_FALSE(room()->isJoinedRoom());
    EXPECT_FALSE(driver.shows("roomTitleText"));
}

TEST_F(MovesTest, JoinsAFriendASecondAfterLeaving)
{
    backend.reply("channel/get", {{"channelId", "adas"}});
    joinFriend();
    advance(0.9);
    EXPECT_EQ(backend.lastBody("channel/get"), Json({{"userId", "ada"}}));
    // The callback reports that a channel was found, not that it was entered: at 0.9 seconds the
    // old channel is left, and the friend's is joined later.
    EXPECT_EQ(outcomes, QStringList{"joined"});
    EXPECT_EQ(channel.channelId, "");
    EXPECT_FALSE(fakeLobby.showsFriends || fakeLobby.showsLoadingBox);
    advance(3);
    EXPECT_EQ(channel.joins, QStringList{"adas"});
    EXPECT_TRUE(room()->isReadyToPlay());
}

TEST_F(MovesTest, AMoveToNowhereKeepsTheChannel)
{
    // Two ways to get no target, a failed request and an answer with an empty id, must end alike:
    // error reported, box closed.
    backend.fail("channel/get");
    joinFriend();
    frames(2);
    backend.reply("channel/get", {{"channelId", ""}});
    joinFriend();
    frames(2);
    EXPECT_EQ(outcomes, QStringList({"error", "error"}));
    EXPECT_FALSE(fakeLobby.showsLoadingBox);

    // A link without c and a room without an id name no target either. A leaveCount of 0 shows
    // that the channel is not even left for a moment.
    openLink("zib://join?x=1");
    room()->joinPublicRoom("", "Nowhere");
    advance(3);
    EXPECT_EQ(channel.leaveCount, 0);
    EXPECT_EQ(Globals::channelId, home);
}

TEST_F(MovesTest, TheLastOfSeveralMovesWins)
{
    openLink("zib://join?c=first");
    advance(1);
    // The link follows with no time between, so table is replaced before it is joined and does not
    // appear in the list, whereas first had a second to itself.
    room()->joinPublicRoom("table", "Table");
    openLink("zib://join?c=second");
    advance(3);

    // The answer for the new room is held back until the third link has come. Once released it is
    // out of date and must not lead to a join.
    backend.hold("channel/new");
    room()->onTapLeaveChannel();
    advance(1);
    openLink("zib://join?c=third");
    backend.release("channel/new");
    advance(3);
    EXPECT_EQ(channel.joins, QStringList({"first", "second", "third"}));
}

// A room of one's own that the backend could not make is asked for again once it answers, so that nobody is left in
// no channel at all; a move elsewhere meanwhile calls that off.
TEST_F(MovesTest, ALeaveWhileTheBackendIsAwayEndsInARoomOnceItIsBack)
{
    addPlayer("2");
    backend.drop("channel/new");
    room()->onTapLeaveChannel();
    advance(10);
    EXPECT_EQ(channel.joins, QStringList{});
    // Set only now, so the join of later can come from no request but one made again after the
    // first had failed.
    backend.reply("channel/new", {{"channelId", "later"}});
    advance(25);
    EXPECT_EQ(channel.joins, QStringList{"later"});
    EXPECT_TRUE(fakeLobby.showsFriends) << "The leave's sheet comes with its room.";

    addPlayer("2");
    backend.drop("channel/new");
    room()->onTapLeaveChannel();
    advance(10);
    // The link arrives before the backend answers again, so the room that channel/new would now
    // give must not be joined, neither instead of party nor after it.
    openLink("zib://join?c=party");
    backend.reply("channel/new", {{"channelId", "unwanted"}});
    advance(25);
    EXPECT_EQ(channel.joins, QStringList({"later", "party"}));
}
