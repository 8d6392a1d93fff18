/*
 * Drives a room that is already joined by feeding it channel users, socket messages and time, then
 * checks who is listed, what is announced and how many frames are pushed. SetUp enters the room
 * and afterwards starts to record game-state events in states, which the tests compare as a list
 * or clear midway. Time moves through advance and frames, so an expectation about a delayed
 * message depends on the seconds that the calls before it have let pass.
 */
#include "support/room/RoomTest.h"

class MembersTest : public RoomTest
{
protected:
    void SetUp() override
    {
        enterRoom();
        EventManager::instance()->eventSetGameState.addListener(&owner, [this](const EventData &event) {
            states += Parser::getString(event.data, "state") + " " + Parser::getString(event.data, "uid");
        });
    }

    int framesPushedIn(int count)
    {
        // Starting from zero makes the result the number pushed in these frames alone, whatever
        // was pushed before.
        channel.frameCount = 0;
        frames(count);
        return channel.frameCount;
    }

    QStringList states;
};

TEST_F(MembersTest, PlayersComeSayWhoTheyAreAndGo)
{
    // This uid is 2^32 - 1, the largest unsigned 32-bit number; read as a signed int it would turn
    // into -1.
    addPlayer("4294967295", "Ada");
    addPlayer("2");
    // Player 2 is reported a second time and then introduces itself under a new name. Neither may
    // add a list entry or another onUserJoined, and the first name stays.
    channel.addUser(2);
    receiveFrom("2", "playerState", {{"state", "userJoined"}, {"fullName", "Somebody Else"}});
    EXPECT_EQ(room()->uids(), QStringList({selfuid, "4294967295", "2"}));
    // The names are expected by uid as text, where "2" sorts before "4294967295", while uids()
    // keeps the order of arrival.
    EXPECT_EQ(room()->namesByUid().values(), QStringList({"Me Myself", "Player 2", "Ada"}));
    EXPECT_EQ(states, QStringList({"onUserJoined 4294967295", "onUserJoined 2"}));

    advance(1.4);
    // The introduction is due between 1.4 and 1.6 seconds from here. There is one for each of the
    // two newcomers, and the repeated report of player 2 earns no third.
    EXPECT_EQ(socket.count("playerState"), 0);
    advance(0.2);
    const Json introduction{
        {"state", "userJoined"}, {"fullName", "Me Myself"}, {"uid", selfuid}, {"userId", "me"}, {"channelId", home}};
    EXPECT_EQ(socket.sent("playerState"), QList<Json>(2, introduction));

    // Filled by hand so that the drop can be seen to clear the leaver from this list too. Uid 99
    // was not in the room, and its leaving must change nothing.
    room()->uidsReady = QStringList{"2", "4294967295"};
    dropPlayer("4294967295");
    dropPlayer("99");
    EXPECT_EQ(room()->uids(), QStringList({selfuid, "2"}));
    EXPECT_EQ(room()->userIdsByUid().values(), QStringList({"me", "user-2"}));
    EXPECT_EQ(room()->uidsReady, QStringList{"2"});
}

TEST_F(MembersTest, OnlyTheSeventhIsToldThatTheRoomIsFull)
{
    const auto fillUp = [this](int others) {
        for (int uid = 1; uid <= others; ++uid)
            channel.addUser(uid);
        advance(2.1);
    };
    fillUp(6);
    EXPECT_EQ(room()->uids(), QStringList({selfuid, "1", "2", "3", "4", "5"}));
    EXPECT_FALSE(driver.shows("6"));
    EXPECT_FALSE(fakeLobby.showsRoomFull);

    // Here the others are reported right after this player's own join, so with six of them this
    // player is the seventh; in the first part it was there before them. The round with five also
    // proves that the notice goes away again.
    for (const int others : {6, 5}) {
        room()->leaveChannel(false);
        room()->join("busy");
        frames();
        fillUp(others);
        EXPECT_EQ(fakeLobby.showsRoomFull, others == 6);
    }
}

TEST_F(MembersTest, AQuitCountsOnlyFromThePlayerItNames)
{
    addPlayer("2");
    addPlayer("3");
    channel.addUser(4);
    // In turn: this player's own uid, the userId of someone else, no userId, an empty userId for a
    // player who has not introduced itself, and a uid that merely begins with a valid number. An
    // unknown userId must not count as equal to an empty one.
    for (const Json &forged : QList<Json>{{{"uid", selfuid}, {"userId", "me"}},
                                          {{"uid", "2"}, {"userId", "user-3"}},
                                          {{"uid", "2"}},
                                          {{"uid", "4"}, {"userId", ""}},
                                          {{"uid", "2x"}, {"userId", "user-2"}}})
        socket.receive("quit", forged);
    EXPECT_EQ(room()->uids().size(), 4);

    receiveFrom("2", "quit", {{"state", "quitApp"}});
    EXPECT_EQ(room()->uids(), QStringList({selfuid, "3", "4"}));
}

TEST_F(MembersTest, ATileIsNamedAndMutedOnlyByItsOwnPlayer)
{
    channel.addUser(2);
    addPlayer("3", "Cy");
    // Uid 2 has no userId yet. A claim without one is refused, and so is one with user-3, which
    // belongs to player 3; the place stays open for the player's own introduction below.
    socket.receive("playerState", {{"state", "userJoined"}, {"uid", "2"}, {"fullName", "Nobody"}});
    socket.receive("playerState", {{"state", "userJoined"}, {"uid", "2"}, {"userId", "user-3"}, {"fullName", "Cy 2"}});
    EXPECT_FALSE(room()->userIdsByUid().contains("2"));

    socket.receive("playerState", {{"state", "muteMic"}, {"uid", "2"}, {"userId", "user-3"}});
    EXPECT_FALSE(room()->tile("2")->micMuted());
    receiveFrom("3", "playerState", {{"state", "muteMic"}});
    EXPECT_TRUE(room()->tile("3")->micMuted());

    receiveFrom("2", "playerState", {{"state", "userJoined"}, {"fullName", "Bo"}});
    EXPECT_EQ(room()->namesByUid().value("2"), "Bo");
}

TEST_F(MembersTest, WhatALeaverMeansDependsOnTheGame)
{
    for (const char *uid : {"2", "3", "4"})
        addPlayer(uid);
    states.clear();
    fakeHub.isPlaying = true;
    PlayerLayoutsController::instance()->setIsHeldByGame(true);
    room()->setIsGameLoaded(true);

    // Once the game has started, the room announces the leaver but keeps its uid until
    // removeUserOfflineProperties is called.
    room()->setIsGameStarted(true);
    dropPlayer("2");
    EXPECT_EQ(states, QStringList{"onUserOffline 2"});
    EXPECT_TRUE(room()->uids().contains("2")) << "the game removes its players";
    room()->removeUserOfflineProperties("2");
    EXPECT_TRUE(fakeHub.isPlaying);

    // With a game loaded but not started, a leaver is not announced: it ends the game, and the
    // slots close up although the layout was held.
    room()->setIsGameStarted(false);
    dropPlayer("3");
    EXPECT_EQ(states.size(), 1);
    EXPECT_FALSE(fakeHub.isPlaying);
    EXPECT_EQ(PlayerLayoutsController::instance()->uidsBySlot(), QStringList({selfuid, "4"}));
}

TEST_F(MembersTest, FramesGoOutInCompany)
{
    addPlayer("2");
    // Pushing starts between the 14th and the 16th frame after company arrives; the two uncounted
    // frames leave room for that.
    EXPECT_EQ(framesPushedIn(14), 0);
    frames(2);
    EXPECT_EQ(framesPushedIn(30), 30);

    redeploy([](auto &deployment) { deployment.IS_SKIP_PUSH_FRAMES = true; });
    // One frame in nine goes out, so 27 frames give 3.
    EXPECT_EQ(framesPushedIn(27), 3);
    redeploy([](auto &deployment) { deployment.IS_SKIP_PUSH_FRAMES = false; });

    redeploy([](auto &deployment) { deployment.IS_RESIZE_RECTS = true; });
    room()->resizeRectSmallWindow(true);
    frames();
    EXPECT_EQ(channel.lastFrame.size(), QSize(93, 166));

    dropPlayer("2");
    EXPECT_EQ(framesPushedIn(30), 0);
}

TEST_F(MembersTest, ThePlayerSaysWhoTheyAreAgainAfterTheBackendWasAway)
{
    enterRoom();
    addPlayer("2");
    advance(2);
    socket.closeFromServer();
    // Emptied after the connection is lost, so the earlier introduction is not among the two
    // counted below.
    socket.clearSent();
    advance(13);
    EXPECT_EQ(socket.count("playerState", "userJoined"), 2);
}
