#include "TestSocket.h"

#include <QImage>

namespace {

// Each endpoint names the club by a key of its own.
Json ofClub(const QString &endpoint)
{
    const QHash<QString, const char *> keys
        = {{"rooms/get", "roomFilter"}, {"channels/get/", "channelFilter"}, {"events/get", "eventFilter"}};
    return keys.contains(endpoint) ? Json{{keys.value(endpoint), "vorenta"}} : Json::object();
}

class Club : public ServerTest
{
protected:
    Club() { server.joinClub(ann); }

    Json table(int index) { return get(ann, "channels/get/", ofClub("channels/get/"))["channels"][index]; }
    QString tableId(int index) { return table(index)["channelId"].get<QString>(); }

    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
};

TEST_F(Club, OnlyMembersSeeIt)
{
    EXPECT_TRUE(refuses(bob, "channelfilteruser/add", {{"channelFilter", "guess"}}));
    for (const char *endpoint : {"channelfilteruser/get", "rooms/get", "channels/get/", "events/get"}) {
        EXPECT_TRUE(get(bob, endpoint, ofClub(endpoint)).front().empty()) << endpoint;
        EXPECT_FALSE(get(ann, endpoint, ofClub(endpoint)).front().empty()) << endpoint;
    }
    const Json room = {{"roomId", table(0)["roomId"]}};
    EXPECT_EQ(get(ann, "room/get", room)["channels"][0], table(0));
    EXPECT_TRUE(refuses(bob, "room/get", room));
    EXPECT_TRUE(refuses(bob, "channelevents/subscribe", {{"channelIds", tableId(0)}}));
    EXPECT_TRUE(refuses(ann, "channelevents/subscribe", {{"channelIds", tableId(0) + ",a-private-channel"}}));
}

TEST_F(Club, TheOtherDevicesOfAnAccountHearOfAClubJoined)
{
    const Account bobsPhone = server.signInAgain(bob);
    TestSocket phoneSocket{server, bobsPhone};
    TestSocket bobSocket{server, bob};
    TestSocket annSocket{server, ann};
    get(bob, "channelfilteruser/add", {{"channelFilter", " VORENTA "}});
    const Json clubs = phoneSocket.take("club");
    ASSERT_EQ(clubs.size(), 1u);
    EXPECT_EQ(clubs[0], get(bob, "channelfilteruser/get")["channelFilters"][0]);
    EXPECT_TRUE(bobSocket.take("club").empty()) << "the device that asked knows";
    EXPECT_TRUE(annSocket.take("club").empty());
}

TEST_F(Club, EveryPictureLoads)
{
    const QStringList urls = pluck(get(ann, "channelfilteruser/get")["channelFilters"], "channelFilterUrlPhoto")
        + pluck(get(ann, "rooms/get", ofClub("rooms/get"))["rooms"], "roomUrlPhoto")
        + pluck(get(ann, "channels/get/", ofClub("channels/get/"))["channels"], "channelUrlPhoto")
        + pluck(get(ann, "events/get", ofClub("events/get"))["events"], "eventUrlPromo");
    for (const QString &url : urls) {
        const QImage picture = QImage::fromData(server.http("GET", url).body);
        EXPECT_FALSE(picture.isNull()) << url;
        picture.save(shotPath("club-" + QUrl(url).fileName()));
    }
}

TEST_F(Club, WatchersFollowTheSeatsButLearnOfNoPrivateChannel)
{
    TestSocket watcher(server, ann);
    get(ann, "channelevents/subscribe", {{"channelIds", tableId(0) + ',' + tableId(1)}});

    TestSocket guest(server, bob, tableId(0));
    EXPECT_EQ(pluck(table(0)["users"], "username"), QStringList{"bob"});
    EXPECT_GT(table(0)["weight"], table(1)["weight"]);
    EXPECT_EQ(pluck(get(ann, "rooms/get", ofClub("rooms/get"))["rooms"][0]["users"], "username"), QStringList{"bob"});
    guest.join(tableId(1));
    guest.join("bobs-own");

    const Json statuses = watcher.take("status");
    EXPECT_EQ(pluck(statuses, "state"), QStringList({"joinChannel", "leaveChannel", "joinChannel", "leaveChannel"}));
    EXPECT_EQ(pluck(statuses, "channelId"), QStringList({tableId(0), tableId(0), tableId(1), tableId(1)}));

    get(ann, "channelevents/unsubscribe");
    guest.join(tableId(0));
    EXPECT_TRUE(watcher.take("status").empty());
}

TEST_F(Club, AnyoneWithATablesIdLearnsItsName)
{
    const Json name = get(bob, "table/get", {{"channelId", tableId(0)}});
    EXPECT_EQ(name, Json({{"channelId", tableId(0)}, {"channelName", table(0)["channelName"]}}));
    EXPECT_TRUE(refuses(bob, "table/get", {{"channelId", "bobs-own"}}));
}

TEST_F(Club, ATableHidesTheBlockerFromTheBlocked)
{
    TestSocket watcher(server, ann);
    get(ann, "channelevents/subscribe", {{"channelIds", tableId(0)}});
    get(bob, "block/add", {{"blockUserId", ann.userId}});

    const TestSocket blocker(server, bob, tableId(0));
    EXPECT_TRUE(watcher.take("status").empty());
    EXPECT_TRUE(table(0)["users"].empty());
    EXPECT_EQ(table(0)["weight"], 0);
}

} // namespace
