/*
 * Plays out friendships, messages, blocks, searches and profile changes between a few accounts,
 * and checks both what each may ask for and what the server pushes to its sockets. A test acts
 * through get, or expects a refusal through refuses, and then takes the events of one name from a
 * socket. Taking removes them, and they are mostly compared as a whole list, so an event left over
 * from an earlier step would fail a later check. Ann and Bob start each test as strangers with one
 * open socket apiece.
 */
#include "TestSocket.h"

namespace {

class Friends : public ServerTest
{
protected:
    // Callers compare the result as a list, so the order of the names counts as well as who is in
    // it.
    QStringList usernames(const Account &viewer, const QString &endpoint, const Json &body = Json::object())
    {
        return pluck(get(viewer, endpoint, body)["users"], "username");
    }

    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
    // Members are built in the order they are declared, so the accounts must stand above the
    // sockets that use them. Ann's socket names a channel and Bob's does not, which the
    // channel/get checks below depend on.
    TestSocket annSocket{server, ann, "anns-channel"};
    TestSocket bobSocket{server, bob};
};

TEST_F(Friends, AnInvitationIsToldAcceptedAndUndone)
{
    // Both sides are sent the same pair of inviting and invited ids. Only the state and userId
    // differ, and userId is the other party as the receiver sees it: Bob reads Ann's id there, and
    // Ann reads Bob's.
    const auto invite = [&](const char *state, const Account &other) {
        return Json::array({{{"state", state},
                             {"userId", other.userId},
                             {"invitingUserId", ann.userId},
                             {"invitedUserId", bob.userId}}});
    };
    const Json accept = {{"invitingUserId", ann.userId}, {"isAcceptInvite", true}};
    // Without a waiting invitation there is nothing to accept, so Bob cannot make himself a friend
    // by this call alone.
    EXPECT_TRUE(refuses(bob, "invite/set", accept));

    // Ann asks twice, yet the comparison below allows exactly one event: a repeated invitation is
    // not announced again.
    for (int i = 0; i < 2; ++i)
        get(ann, "friend/invite", {{"invitedUserId", bob.userId}});
    EXPECT_EQ(bobSocket.take("invite"), invite("inviting", ann));
    EXPECT_EQ(usernames(bob, "invites/get"), QStringList{"ann"});
    EXPECT_EQ(userSeenBy(bob, ann)["isInvite"], true);
    EXPECT_EQ(userSeenBy(ann, bob)["isInvited"], true) << "the sender sees that the request waits";
    EXPECT_EQ(userSeenBy(bob, ann)["isInvited"], false);
    // The invitation runs from Ann to Bob, so Ann cannot turn it round and accept it herself.
    EXPECT_TRUE(refuses(ann, "invite/set", {{"invitingUserId", bob.userId}, {"isAcceptInvite", true}}));
    // A waiting invitation does not yet show the sender's channel; the same channel/get succeeds
    // once Bob has accepted.
    EXPECT_FALSE(userSeenBy(bob, ann).contains("channelId"));
    EXPECT_TRUE(refuses(bob, "channel/get", {{"userId", ann.userId}}));

    get(bob, "invite/set", accept);
    EXPECT_EQ(annSocket.take("invite"), invite("friend", bob));
    EXPECT_EQ(bobSocket.take("invite"), invite("friend", ann));
    EXPECT_EQ(usernames(bob, "invites/get"), QStringList());
    Json row = get(bob, "friends/get")["users"][0];
    EXPECT_TRUE(row["isFriend"] == true && row["isOnline"] == true && row["friends"] == 1) << row;
    EXPECT_EQ(get(bob, "channel/get", {{"userId", ann.userId}})["channelId"], "anns-channel");
    EXPECT_TRUE(refuses(ann, "channel/get", {{"userId", bob.userId}})) << "Bob is in no channel";

    get(ann, "friend/remove", {{"friendUserId", bob.userId}});
    // Whoever is removed hears of it under the same event name, but with only a state and the
    // other party's id, as there is no longer an invitation to describe.
    EXPECT_EQ(bobSocket.take("invite"), Json::array({{{"state", "unfriend"}, {"userId", ann.userId}}}));
    EXPECT_EQ(usernames(bob, "friends/get"), QStringList());
}

TEST_F(Friends, DecliningEndsAnInvitationAndCrossedOnesMakeFriends)
{
    get(ann, "friend/invite", {{"invitedUserId", bob.userId}});
    get(bob, "invite/set", {{"invitingUserId", ann.userId}, {"isAcceptInvite", false}});
    get(bob, "friend/invite", {{"invitedUserId", ann.userId}});
    // Had the declined invitation survived, Bob's own would have crossed it and made them friends
    // here. It takes Ann's new one, meeting Bob's that still waits, to do that, and then no
    // invite/set is needed.
    EXPECT_EQ(usernames(ann, "friends/get"), QStringList());

    get(ann, "friend/invite", {{"invitedUserId", bob.userId}});
    EXPECT_EQ(usernames(ann, "friends/get"), QStringList{"bob"});
    EXPECT_TRUE(refuses(ann, "friend/invite", {{"invitedUserId", ann.userId}}));
}

TEST_F(Friends, MessagesArriveCountAsUnreadAndStayBetweenTheTwo)
{
    const Account eve = server.createAccount("eve");
    for (const char *text : {"<b>hi</b> 👋", "again"})
        get(ann, "message/send", {{"toUserId", bob.userId}, {"message", text}});

    Json event = bobSocket.take("message")[0];
    // The markup and the emoji arrive just as they were sent, neither escaped nor stripped.
    EXPECT_TRUE(event["name"] == "Ann" && event["message"] == "<b>hi</b> 👋") << event;
    EXPECT_TRUE(event["fromUserId"] == Json(ann.userId) && event["toUserId"] == Json(bob.userId)) << event;
    EXPECT_TRUE(annSocket.take("message").empty());
    EXPECT_EQ(userSeenBy(bob, ann)["messages"], 2);
    // Without toUserId the question is about Eve's own conversation with Ann, which is empty.
    // Naming Bob as the other side asks for somebody else's, and that is refused rather than
    // answered with an empty list.
    EXPECT_TRUE(get(eve, "messages/get", {{"fromUserId", ann.userId}})["messages"].empty());
    EXPECT_TRUE(refuses(eve, "messages/get", {{"fromUserId", ann.userId}, {"toUserId", bob.userId}}));

    get(bob, "messages/get", {{"fromUserId", ann.userId}});
    // Fetching the conversation is what marks it as read: the count falls from 2 to 0 without a
    // call of its own.
    EXPECT_EQ(userSeenBy(bob, ann)["messages"], 0);
    get(bob, "message/send", {{"toUserId", ann.userId}, {"message", "hello"}});
    const Json conversation = get(ann, "messages/get", {{"fromUserId", bob.userId}})["messages"];
    EXPECT_EQ(pluck(conversation, "message"), QStringList({"<b>hi</b> 👋", "again", "hello"}));
    // Equal timestamps pass, so messages sent within one tick of the clock do not fail the test.
    EXPECT_TRUE(std::ranges::is_sorted(pluck(conversation, "timestamp")));

    get(ann, "message/send", {{"toUserId", server.config()["FEEDBACK_USERID"]}, {"message", "More games!"}});
    // The Json made here lives as long as the loop. A plain reference into the result of config()
    // would dangle if that is returned by value.
    for (const Json &staffId : Json(server.config()["USERIDS_TEAM_ZIB"]))
        get(ann, "friend/invite", {{"invitedUserId", staffId}});
}

TEST_F(Friends, AMessageSentAgainUnderItsIdIsKeptOnce)
{
    // The first sending was taken, but its answer was lost: the app sends it again.
    for (const char *clientId : {"m-1", "m-1", "m-2"})
        get(ann, "message/send", {{"toUserId", bob.userId}, {"message", "ok"}, {"clientId", clientId}});
    get(bob, "message/send", {{"toUserId", ann.userId}, {"message", "ok"}, {"clientId", "m-1"}});
    // Ann sent three times but Bob hears twice, since the second m-1 is known already and is not
    // announced again.
    EXPECT_EQ(bobSocket.take("message").size(), 2);
    const Json conversation = get(ann, "messages/get", {{"fromUserId", bob.userId}})["messages"];
    EXPECT_EQ(pluck(conversation, "message"), QStringList({"ok", "ok", "ok"})) << "one of each id, of each sender";
    // An id of 65 characters is refused rather than shortened; two long ids cut to the same start
    // would count as one message.
    EXPECT_TRUE(
        refuses(ann, "message/send", {{"toUserId", bob.userId}, {"message", "ok"}, {"clientId", QString(65, 'x')}}));
}

TEST_F(Friends, ABlockedUserCannotReachOrFindTheBlocker)
{
    server.makeFriends(ann, bob);
    get(ann, "block/add", {{"blockUserId", bob.userId}});
    EXPECT_EQ(bobSocket.take("block"), Json::array({{{"blockUserId", ann.userId}}}));
    EXPECT_EQ(usernames(ann, "blocks/get"), QStringList{"bob"});

    const Json message = {{"toUserId", ann.userId}, {"message", "hi"}};
    // All five are refused although the two were friends a moment ago. In the last, Bob tries to
    // lift a block that he did not set.
    const QList<std::pair<const char *, Json>> reaching = {{"message/send", message},
                                                           {"friend/invite", {{"invitedUserId", ann.userId}}},
                                                           {"user/wave", {{"wavedUserId", ann.userId}}},
                                                           {"channel/get", {{"userId", ann.userId}}},
                                                           {"block/remove", {{"blockUserId", ann.userId}}}};
    for (const auto &[endpoint, body] : reaching)
        EXPECT_TRUE(refuses(bob, endpoint, body));
    EXPECT_EQ(usernames(bob, "users/get", {{"search", "ann"}}), QStringList());
    EXPECT_TRUE(refuses(bob, "user/get", {{"userId", ann.userId}})) << "nor her name, photo or presence";
    // A friend would be sent a status event for this move, so the empty list shows that the block
    // cut that off as well.
    annSocket.join("elsewhere");
    EXPECT_TRUE(bobSocket.take("status").empty());

    get(ann, "block/remove", {{"blockUserId", bob.userId}});
    get(bob, "message/send", message);
    // Lifting the block lets Bob write again but does not bring the friendship back.
    EXPECT_EQ(usernames(bob, "friends/get"), QStringList());
}

TEST_F(Friends, SearchIsLiteralAndSuggestionsGiveAwayNoNumber)
{
    const Account cy = server.createAccount("cy_b", "Cy Bobbins");
    // Case is ignored and the display name is searched too: "BOB" finds bob by username and cy_b
    // by the name Cy Bobbins.
    EXPECT_EQ(usernames(ann, "users/get", {{"search", "BOB"}}), QStringList({"bob", "cy_b"}));
    // In an SQL LIKE pattern "_" stands for any one character and would find bob as well. Taken
    // literally, it matches only the username that contains it.
    EXPECT_EQ(usernames(ann, "users/get", {{"search", "_"}}), QStringList{"cy_b"});
    // None of these may find anybody: "%" would match everyone as a pattern, an empty search must
    // not list all players, "ann" is the searcher herself, and "example.org" belongs to sign-in
    // addresses.
    for (const char *search : {"%", "", "ann", "zib", "example.org"})
        EXPECT_EQ(usernames(ann, "users/get", {{"search", search}}), QStringList()) << search;

    get(cy, "phone/set", {{"phone", "12025550100"}});
    get(cy, "phone/verify", {{"phoneCode", server.lastCode("12025550100")}});
    get(ann, "contacts/set", {{"contacts", {{{"n", "Cy"}, {"p", "(202) 555-0100"}}}}});
    // Ann holds Cy's number, so Cy is shown Ann, but not the reverse: a suggestion to Ann would
    // tell her that this number belongs to a player.
    EXPECT_EQ(usernames(cy, "users/connected/get"), QStringList{"ann"});
    EXPECT_EQ(usernames(ann, "users/connected/get"), QStringList());

    server.makeFriends(ann, bob);
    server.makeFriends(bob, cy);
    // Cy may be suggested to Ann now, because their common friend Bob is a reason that says
    // nothing about the number.
    EXPECT_EQ(usernames(ann, "users/connected/get"), QStringList{"cy_b"});
    get(ann, "friend/invite", {{"invitedUserId", cy.userId}});
    const Json suggested = get(ann, "users/connected/get")["users"];
    EXPECT_EQ(pluck(suggested, "username"), QStringList{"cy_b"}) << "still suggested, as asked";
    EXPECT_EQ(suggested[0]["isInvited"], true);
}

} // namespace

TEST_F(Friends, TheOtherDevicesOfAnAccountHearWhatOneDid)
{
    // A second sign-in gives Bob's account another session with its own socket. The test then
    // checks each action twice: the phone hears of it, and the laptop that did it does not.
    const Account bobsPhone = server.signInAgain(bob);
    TestSocket phoneSocket{server, bobsPhone};

    get(bob, "message/send", {{"toUserId", ann.userId}, {"message", "from the laptop"}});
    EXPECT_EQ(phoneSocket.take("message")[0]["message"], "from the laptop");
    EXPECT_TRUE(bobSocket.take("message").empty()) << "the device that sent it has it";
    EXPECT_EQ(annSocket.take("message").size(), 1u);

    const Account cy = server.createAccount("cy");
    get(bob, "friend/invite", {{"invitedUserId", cy.userId}});
    EXPECT_EQ(phoneSocket.take("invite"),
              Json::array({{{"state", "invited"},
                            {"userId", cy.userId},
                            {"invitingUserId", bob.userId},
                            {"invitedUserId", cy.userId}}}));
    EXPECT_TRUE(bobSocket.take("invite").empty()) << "the device that asked knows";

    get(ann, "friend/invite", {{"invitedUserId", bob.userId}});
    get(bob, "invite/set", {{"invitingUserId", ann.userId}, {"isAcceptInvite", false}});
    // The phone may also hold the event of Ann's invitation itself, so only the newest one is
    // compared.
    EXPECT_EQ(phoneSocket.take("invite").back(),
              Json({{"state", "declined"},
                    {"userId", ann.userId},
                    {"invitingUserId", ann.userId},
                    {"invitedUserId", bob.userId}}));
    EXPECT_TRUE(annSocket.take("invite").empty()) << "a refusal is not told to its sender";

    // A block from a waiting request ends it on the other devices too.
    get(cy, "friend/invite", {{"invitedUserId", bob.userId}});
    get(bob, "block/add", {{"blockUserId", cy.userId}});
    // Here blockUserId is the player whom Bob blocked. The blocked side gets an event of the same
    // name in which that field holds the blocker, so a client reads it as the other party in both
    // cases.
    EXPECT_EQ(phoneSocket.take("block"), Json::array({{{"blockUserId", cy.userId}}}));
    EXPECT_TRUE(bobSocket.take("block").empty());
    get(bob, "block/remove", {{"blockUserId", cy.userId}});
    EXPECT_EQ(phoneSocket.take("unblock"), Json::array({{{"blockUserId", cy.userId}}}));
    EXPECT_TRUE(bobSocket.take("unblock").empty());

    // So does a new name or photo.
    get(bob, "user/set", {{"name", "Bobby"}});
    const Json profile = phoneSocket.take("profile");
    // The test has to stop here if nothing came, since indexing an empty const array is undefined.
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(profile[0]["name"], "Bobby");
    EXPECT_EQ(profile[0]["userId"], Json(bob.userId));
    EXPECT_TRUE(bobSocket.take("profile").empty());
    EXPECT_TRUE(annSocket.take("profile").empty()) << "a friend's list is not the player's own record";

    server.makeFriends(ann, bob);
    // Clears what makeFriends has sent, so that the last check sees only events of the removal.
    bobSocket.take("invite");
    get(bob, "friend/remove", {{"friendUserId", ann.userId}});
    EXPECT_EQ(phoneSocket.take("invite").back(), Json({{"state", "unfriend"}, {"userId", ann.userId}}));
    EXPECT_TRUE(bobSocket.take("invite").empty());
}

TEST_F(Friends, ANewNameOrPhotoReachesEveryoneWhoMaySeeThePlayerButWhomTheyBlocked)
{
    server.makeFriends(ann, bob);
    const Account cy = server.createAccount("cy");
    const Account dan = server.createAccount("dan");
    TestSocket cySocket{server, cy};
    TestSocket danSocket{server, dan};
    get(bob, "block/add", {{"blockUserId", cy.userId}});
    // Empties what the set-up may have sent, so that the exact comparisons below start from
    // nothing.
    for (TestSocket *socket : {&annSocket, &bobSocket, &cySocket, &danSocket})
        socket->take("person");

    // The name goes from Bob to Bobby and back, with the username changed between, so each step
    // alters something that others see. A step that did not would send no event, as the change of
    // age shows further down.
    for (const Json &change : {Json{{"name", "Bobby"}}, Json{{"username", "bobby"}}, Json{{"name", "Bob"}}}) {
        SCOPED_TRACE(toText(change));
        get(bob, "user/set", change);
        // The expected event is built from what Dan, a stranger, can look up himself. As whole
        // objects are compared, a field beyond these four would fail the test.
        const Json seen = userSeenBy(dan, bob);
        const Json person = {{"userId", bob.userId},
                             {"name", seen["name"]},
                             {"username", seen["username"]},
                             {"urlPhoto", seen["urlPhoto"]}};
        EXPECT_EQ(annSocket.take("person"), Json::array({person})) << "a friend";
        EXPECT_EQ(danSocket.take("person"), Json::array({person})) << "anyone whose search may show him";
        EXPECT_TRUE(cySocket.take("person").empty()) << "whom he has blocked";
        EXPECT_TRUE(bobSocket.take("person").empty()) << "his own devices hear of their own record";
    }
    EXPECT_TRUE(refuses(cy, "user/get", {{"userId", bob.userId}})) << "nor can he ask for it";
    EXPECT_EQ(get(bob, "user/get", {{"userId", cy.userId}})["name"], "Cy") << "whoever blocked still sees whom";
    get(cy, "user/set", {{"name", "Cyril"}});
    EXPECT_EQ(bobSocket.take("person").size(), 1u) << "his list of whom he blocked shows Cy";
    EXPECT_EQ(annSocket.take("person").size(), 1u);
    get(bob, "user/set", {{"age", 30}});
    EXPECT_TRUE(annSocket.take("person").empty()) << "nothing that others see has changed";

    // Told of the block, Cy is told of its end: he may ask again.
    get(bob, "block/remove", {{"blockUserId", cy.userId}});
    // The state "lifted" marks the event as meant for the one who was blocked; the blocker's own
    // devices get theirs without it.
    EXPECT_EQ(cySocket.take("unblock"), Json::array({{{"blockUserId", bob.userId}, {"state", "lifted"}}}));
    get(bob, "user/set", {{"name", "Robert"}});
    // Just the new change arrives. Those made while the block stood are not sent afterwards.
    EXPECT_EQ(cySocket.take("person").size(), 1u);
}

TEST_F(Friends, AContactIsKnownAsAPlayerOnlyToThoseWhoKnowThemAlready)
{
    const Account cy = server.createAccount("cy_b");
    get(cy, "phone/set", {{"phone", "12025550100"}});
    get(cy, "phone/verify", {{"phoneCode", server.lastCode("12025550100")}});
    // The second number belongs to nobody in this test, so before the friendship a stranger's
    // number and an unused one get the same empty answer.
    const Json phones{{"phones", {"(202) 555-0100", "+1 202 555 0199"}}};
    EXPECT_TRUE(get(ann, "contacts/users", phones)["users"].empty()) << "a stranger's number is not told";

    server.makeFriends(ann, cy);
    const Json found = get(ann, "contacts/users", phones)["users"];
    ASSERT_EQ(found.size(), 1u);
    // The number comes back as Ann wrote it, not in the digits that Cy registered, so she can
    // match it to her own contact.
    EXPECT_TRUE(found[0]["username"] == "cy_b" && found[0]["phone"] == "(202) 555-0100") << found;
    EXPECT_TRUE(refuses(ann, "contacts/users", {{"phones", "(202) 555-0100"}}));
}
