/*
 * Feeds the running lobby random socket messages and backend replies, mixed with taps and clock
 * steps, and ends early once a failure is recorded. The loop and the reply callbacks share one
 * peer and its dice, so the scenes are unloaded and time moves on before those locals go.
 */
#include "support/TestLog.h"
#include "support/app/AppTest.h"
#include "support/fuzz/HostilePeer.h"

using HostileBackendTest = AppTest;

TEST_F(HostileBackendTest, NoMessageOrReplyCrashesTheLobby)
{
    HostilePeer peer({"src/lobby", "src/room/channel"});
    Fuzzer &dice = peer.dice;
    peer.overhear({{"state", "unfriend"}, {"userId", "ada"}});
    peer.overhear({{"state", "new"}, {"fromUserId", "ada"}, {"toUserId", "me"}, {"message", "Hi"}, {"name", "Ada"}});
    const QStringList names{"me", "ada", "ben", "cleo", "t1", "home", "2", selfuid};
    setFriends({aFriend("ada", "t1"), aFriend("ben"), aFriend("cleo", "home")});
    launch();

    // The lambda gets itself as a parameter because its own name can't be used while its type is
    // deduced. From depth 2, records hold users that hold empty arrays: depth 0 makes the count
    // zero, which ends the recursion.
    const auto records = [&](auto &self, int depth) -> Json {
        Json list = Json::array();
        for (int count = depth > 0 ? dice.below(4) : 0; count > 0; --count) {
            Json record = peer.message(names);
            record.update({{"roomId", dice.value()}, {"isFriend", dice.onceIn(2)}, {"users", self(self, depth - 1)}});
            list.push_back(record);
        }
        return list;
    };
    for (const char *endpoint : {"friends/get", "users/get", "invites/get", "blocks/get", "messages/get", "rooms/get",
                                 "room/get", "channels/get/", "channel/get"}) {
        // One list goes under several keys, so a single handler serves all these endpoints.
        backend.replyWith(endpoint, [&](const Json &) {
            const Json list = dice.onceIn(10) ? dice.value() : records(records, 2);
            return Json{
                {"users", list}, {"messages", list}, {"rooms", list}, {"channels", list}, {"channelId", dice.value()}};
        });
    }

    const QStringList actions{"status", "status",      "status", "invite", "message",
                              "block",  "playerState", "quit",   "chat"};
    for (int round = 0; round < Fuzzer::rounds(3000) && !HasFailure(); ++round) {
        if (socket.isOpen())
            socket.receive(dice.pick(actions), peer.message(names));
        if (dice.onceIn(8))
            peer.tapAnything(driver, {"onTapSignOut"});
        if (dice.onceIn(4)) {
            Clock::instance()->advance(Clock::fromSeconds(0.3));
            frames();
        }
        // True on round 0 too, then every thousandth round, so the recorded traffic doesn't grow
        // throughout the run.
        if (round % 1000 == 0) {
            TestLog::clear();
            backend.clearRequests();
            socket.clearSent();
        }
    }
    // The replies that are still to come use the peer.
    scenes.unloadAll();
    advance(1);
}
