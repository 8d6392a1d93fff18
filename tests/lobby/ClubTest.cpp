/*
 * Plays the club part of the lobby from the code field to a seat at a table, against a scripted
 * backend and socket. A test scripts the replies, launches the app, then taps, types or sends
 * socket events, and moves the clock until the screen or RoomsManager shows the result. Replies
 * have to be in place before the step that asks for them. Several tests drop, refuse or hold a
 * reply to see what the lobby shows meanwhile and how it recovers.
 */
#include "lobby/clubs/RoomsManager.h"
#include "lobby/clubs/TablesManager.h"
#include "lobby/clubs/UICollegeMenuController.h"
#include "lobby/shell/UILobbyController.h"
#include "support/app/AppTest.h"

namespace {

struct ClubTest : AppTest
{
    // Derives id and name from the weight, so that one number identifies a table: weight 7 gives
    // the id "t7" and the name "Table t7".
    static Json table(int weight, const QStringList &members = {})
    {
        Json users = Json::array();
        for (const QString &member : members)
            users.push_back(user(member));
        const QString id = QString("t%1").arg(weight);
        return {{"channelId", id}, {"channelName", "Table " + id}, {"weight", weight}, {"users", users}};
    }

    // Only scripts the replies for one club with one room and seven tables. It may come before the
    // launch, for a player who is already in the club, or after it, for one who joins later.
    void foundClub()
    {
        backend.reply("channelfilteruser/get",
                      {{"channelFilters", {{{"channelFilter", "vorenta"}, {"channelFilterName", "Vorenta"}}}}});
        backend.reply("rooms/get", {{"rooms", {{{"roomId", "cafe"}, {"roomName", "Café"}}}}});
        backend.reply("room/get", {{"roomId", "cafe"}, {"roomName", "Café"}});
        // Table 7 starts with two people and table 6 with six. The tables are not sent in the
        // order of their weights, so the order that the test of the code expects has to come from
        // the app.
        backend.reply("channels/get/",
                      {{"channels",
                        {table(1), table(2), table(3), table(4), table(5), table(7, {"ada", "ben"}),
                         table(6, {"a", "b", "c", "d", "e", "f"})}}});
    }

    // Counts from seat 0 up to the first seat without a member, so people who sat beyond a gap
    // would not be counted.
    int seated(const QString &tableId)
    {
        int seats = 0;
        while (driver.shows(QString("%1/seat%2/member").arg(tableId).arg(seats)))
            ++seats;
        return seats;
    }
};

} // namespace

TEST_F(ClubTest, TheCodeOpensTheClubWhoseSeatsFollowPeople)
{
    launch();
    backend.fail("channelfilteruser/add");
    type("codeInputField", "nope\n");
    await("invalidCodeText", 1);

    // No answer is no verdict on the code: it is asked again once the backend is back.
    backend.drop("channelfilteruser/add");
    type("codeInputField", "VORENTA\n");
    advance(0.5);
    EXPECT_EQ(driver.text("invalidCodeText"), "Zib can’t be reached. We’ll try again as soon as it can.");
    shot("club-code-unreachable");
    backend.reply("channelfilteruser/add", Json::object());
    foundClub();
    // The three requests are the refused "nope", the dropped "VORENTA" and its repeat, which goes
    // out without another tap.
    ASSERT_TRUE(advanceUntil([this] { return backend.count("channelfilteruser/add") == 3; }, 3.55));
    advance(1);
    EXPECT_FALSE(driver.shows("invalidCodeText"));
    EXPECT_EQ(backend.lastBody("channelfilteruser/add"), (Json{{"channelFilter", "vorenta"}}));
    // Heaviest table first, though the reply listed t7 before t6 at its end.
    EXPECT_EQ(backend.lastBody("channelevents/subscribe")["channelIds"], "t7,t6,t5,t4,t3,t2,t1");

    // Ada and Ben sit at t7 from the reply. Cleo is announced twice but takes one seat, and Dev
    // joins. Once Dev and Ada have gone offline, Ben and Cleo remain, hence 2.
    for (const char *userId : {"cleo", "cleo", "dev"})
        announce(userId, "t7");
    announce("gus", "t6");
    // Dev goes again before the backend has said who that is.
    for (const char *userId : {"dev", "ada"})
        socket.receive("status", {{"userId", userId}, {"channelId", "t7"}, {"isOnline", false}});
    advance(0.5);
    EXPECT_EQ(seated("t7"), 2);
    // Gus is a seventh person at t6, yet the table still shows six seats.
    EXPECT_EQ(seated("t6"), 6);

    tapAndSettle("t6/onTapJoinTable");
    // A tap on the full table leaves the player in the home channel, while the tap on t7 that
    // follows moves them.
    EXPECT_EQ(channel.channelId, home);
    tap("t7/onTapJoinTable");
    ASSERT_TRUE(advanceUntil([this] { return channel.channelId == "t7"; }, 5));
    advance(4);
    EXPECT_EQ(driver.text("roomTitleText"), "Table t7");
    tapAndSettle("gamesListButton");
    EXPECT_TRUE(driver.shows("whisper_challenge_korea"));
    shot("lobby-games-club");
    tapAndSettle("gamesList/close");

    tapAndSettle("friendsListButton");
    EXPECT_TRUE(UICollegeMenuController::instance()->isMenuShown());
    EXPECT_FALSE(driver.shows("roomTitleText")) << "the title shows through the club";
    shot("lobby-club-over-table");

    // An event that has no picture of its own still has its place.
    backend.reply("events/get",
                  {{"events", {{{"eventId", "e1"}, {"eventName", "Quiz night"}, {"eventUrlPromo", ""}}}}});
    UICollegeMenuController::instance()->loadChatEventPromo();
    advance(0.5);
    EXPECT_TRUE(driver.shows("eventPromoImage"));
}

TEST_F(ClubTest, ALoadingAnimationEndsWithItsRequest)
{
    foundClub();
    launch();
    backend.drop("room/get");
    tapAndSettle("cafe");
    EXPECT_TRUE(advanceUntil([this] { return driver.shows("roomStatus/failed"); }, 1));

    backend.reply("rooms/get", {{"rooms", Json::array()}});
    backend.fail("channels/get/");
    tapAndSettle("backButtonScrollViewTables");
    EXPECT_FALSE(driver.shows("loading"));
}

TEST_F(ClubTest, TheFirstRoomsComeOnceTheBackendIsBackAndAnOlderReplyChangesNothing)
{
    foundClub();
    backend.drop("rooms/get");
    launch();
    const LoadState *rooms = RoomsManager::instance()->roomsLoad;
    EXPECT_TRUE(advanceUntil([rooms] { return rooms->phase() == LoadState::Failed; }, 1));
    EXPECT_FALSE(driver.shows("cafe"));

    // Every list that failed loads again, each app at its own moment within two seconds.
    backend.reply("rooms/get", {{"rooms", {{{"roomId", "cafe"}, {"roomName", "Café"}}}}});
    // This request is made for its reply alone, which tells the app that the backend answers
    // again.
    NetworkAPIManager::getTime({}, {});
    ASSERT_TRUE(advanceUntil([this] { return driver.shows("cafe"); }, LoadState::reloadSpread + 0.1));
    EXPECT_FALSE(driver.shows("roomsStatus/failed"));

    // A reload held up by the backend is overtaken by the next; its late answer is dropped.
    backend.hold("rooms/get");
    RoomsManager::instance()->loadRooms();
    RoomsManager::instance()->loadRooms();
    // The second request is let go first, while the reply still names the café. The reply then
    // changes to the library before the first request is let go, so a late answer that was wrongly
    // used would show.
    backend.releaseOne("rooms/get", 1);
    backend.reply("rooms/get", {{"rooms", {{{"roomId", "library"}, {"roomName", "Library"}}}}});
    backend.release("rooms/get");
    advance(0.5);
    EXPECT_TRUE(driver.shows("cafe"));
    EXPECT_FALSE(driver.shows("library"));
}

TEST_F(ClubTest, AClubThatDidNotLoadSaysSoAndItsRoomsComeWithTheBackend)
{
    // The player's club, which the first rooms follow.
    foundClub();
    backend.drop("channelfilteruser/get");
    launch();
    advance(1);
    // The replies of the launch bring the backend back, and the club loads again at a random instant, to fail again.
    const LoadState *rooms = RoomsManager::instance()->roomsLoad;
    EXPECT_TRUE(advanceUntil([rooms] { return rooms->phase() == LoadState::Failed; }, 1)) << "not loading for ever";
    EXPECT_FALSE(driver.shows("cafe"));

    foundClub();
    NetworkAPIManager::getTime({}, {});
    ASSERT_TRUE(advanceUntil([this] { return driver.shows("cafe"); }, LoadState::reloadSpread + 0.5));
    EXPECT_EQ(RoomsManager::instance()->clubFilter(), "vorenta");
    EXPECT_EQ(rooms->phase(), LoadState::Loaded);
}

TEST_F(ClubTest, AClubJoinedOnAnotherDeviceOpensHere)
{
    launch();
    ASSERT_TRUE(driver.shows("codeInputField"));
    foundClub();
    // The player enters no code here: the socket event alone has to bring the club and its rooms.
    socket.receive("club", {{"channelFilter", "vorenta"}, {"channelFilterName", "Vorenta"}});
    EXPECT_TRUE(advanceUntil([this] { return driver.shows("cafe"); }, 2));
    EXPECT_EQ(RoomsManager::instance()->clubFilter(), "vorenta");
}

TEST_F(ClubTest, SigningOutForgetsTheClubItsRoomAndItsTables)
{
    foundClub();
    launch();
    tapAndSettle("cafe");
    const RoomsManager *rooms = RoomsManager::instance();
    // Joining the two ids checks both at once, and after the sign-out an empty result proves that
    // both are empty.
    ASSERT_EQ(rooms->clubFilter() + rooms->roomId(), "vorentacafe");
    ASSERT_TRUE(rooms->hasRooms());

    UILobbyController::instance()->onTapSignOut();
    advance(1);
    EXPECT_EQ(rooms->clubFilter() + rooms->roomId(), "");
    EXPECT_FALSE(rooms->hasRooms());
}

TEST_F(ClubTest, SigningOutAfterARoomThatDidNotLoadLeavesNoCardOnAGoneRoom)
{
    foundClub();
    launch();
    backend.drop("room/get");
    tapAndSettle("cafe");
    ASSERT_TRUE(advanceUntil([this] { return driver.shows("roomStatus/failed"); }, 1));
    UILobbyController::instance()->onTapSignOut();
    advance(2);
    EXPECT_FALSE(driver.shows("cafe"));
}

TEST_F(ClubTest, ASeatedPlayersNewPhotoShowsOnTheTable)
{
    foundClub();
    launch();
    advance(5);
    // Waits for the previews to hold their people, since the new photo has to reach a card that is
    // already drawn.
    ASSERT_EQ(seated("t7"), 2);
    socket.receive("person", {{"userId", "ben"}, {"urlPhoto", "https://cdn.test/ben-2.jpg"}});
    advance(1);
    QStringList seats;
    for (const TableCell *card : TablesManager::instance()->previews->cells<TableCell>()) {
        if (card->channelId == "t7")
            seats = card->seats();
    }
    // Ben is the second member of t7 and so has index 1. QStringList::value gives an empty string
    // for a missing index, so an absent card fails the comparison instead of crashing.
    EXPECT_EQ(seats.value(1), "https://cdn.test/ben-2.jpg");
}
