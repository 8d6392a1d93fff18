/*
 * Plays the friends side of the lobby: the list, search, suggestions, requests, blocks, contacts,
 * and the offers on the tiles of a call. A test scripts backend replies, launches the app, then
 * acts as the player through taps and typing, or as the player's other device or another person
 * through socket events. Much of it checks that one change reaches each place where the same
 * player is shown. The backend can drop a request (no answer), fail it (a refusal) or hold it (an
 * answer that comes late), and the app is expected to treat the three differently. Scripted
 * replies must be set before the action or event that makes the app load them.
 */
#include "core/net/NetworkAPIManager.h"
#include "lobby/friends/FriendsManager.h"
#include "lobby/messages/UserProfile.h"
#include "lobby/shell/UILobbyController.h"
#include "support/app/AppTest.h"

namespace {

struct FriendsTest : AppTest
{
    /// The names in each row of the friends list.
    static QStringList rows()
    {
        QStringList names;
        // A row shared by several friends has their names on separate lines, so "Ben\nAda" is read
        // as "Ben+Ada" and a single string tells who shares a row and in which order.
        for (const UserCell *cell : FriendsManager::instance()->friendScrollView->rows->cells<UserCell>())
            names.append(cell->fullName().replace('\n', '+'));
        return names;
    }

    /// How far into its label, in units of the canvas, a name's first ink lies.
    double indentOf(const QString &label)
    {
        const QImage shown = window.grabWindow();
        // The grabbed image can have more pixels than the canvas has units. With an image twice as
        // wide as the canvas the scale is 2, and the canvas point (10, 4) is read at pixel (20,
        // 8).
        const double scale = double(shown.width()) / Window::canvasSize.width();
        const QRect area = driver.rect(label).toRect();
        // Goes column by column from the left, so the first dark pixel met is also the leftmost
        // one. Reading every second row is enough to meet the stroke of a letter.
        for (int x = area.left(); x < area.right(); ++x) {
            for (int y = area.top(); y < area.bottom(); y += 2) {
                // Lightness runs from 0 to 255, and below 100 counts as ink.
                if (shown.pixelColor(QPointF(QPointF(x, y) * scale).toPoint()).lightness() < 100)
                    return x - area.left();
            }
        }
        // A label without ink reports its full width, so a name that was not drawn does not pass
        // for one that starts at the left edge.
        return area.width();
    }
};

} // namespace

TEST_F(FriendsTest, OnlineFriendsComeFirstAndShareTheRowOfTheirChannel)
{
    // Ben comes after Ada in the reply but has 5 friends, and is expected before her in the row
    // they share.
    Json popular = aFriend("ben", "x");
    popular["friends"] = 5;
    // A long name with markup in it, there for the screenshot. The comparisons below take the
    // first three rows and leave Eve out.
    Json wordy = aFriend("eve");
    wordy.update({{"name", "<b>Evangeline Montgomery-Featherstonehaugh</b>"}, {"messages", 3}});
    setFriends({aFriend("cleo"), aFriend("ada", "x"), popular, aFriend("dev", "y"), wordy});
    backend.reply("users/connected/get", {{"users", {user("finn"), user("gus")}}});
    launch();
    advance(5);
    shot("lobby-friends");
    // Channel x gives the shared row, Dev is alone in y, and Cleo, who is in no channel, follows
    // those online.
    EXPECT_EQ(rows().first(3), (QStringList{"Ben+Ada", "Dev", "Cleo"}));
    EXPECT_TRUE(driver.shows("cleo/waveButton"));

    // Cleo joins Dev's channel and moves into that row. An empty channel takes Ben offline, so he
    // leaves Ada alone in x and drops below the online rows.
    announce("cleo", "y");
    announce("ben", "");
    frames(2);
    EXPECT_EQ(rows().first(3), (QStringList{"Ada", "Cleo+Dev", "Ben"}));
    advance(1);

    // Must be set before the tap, because joining a friend asks the backend for the channel first.
    backend.reply("channel/get", {{"channelId", "y"}});
    tap("cleo/joinFriendButton");
    ASSERT_TRUE(advanceUntil([this] { return channel.channelId == "y"; }, 5));
    advance(4);
    tapAndSettle("friendsListButton");
    // The player is now in y as well, so Cleo's row has to say that she is here instead of
    // offering to join her.
    announce("cleo", "y");
    await("cleo/hereButton", 1);
}

TEST_F(FriendsTest, WhileTheBackendCantBeReachedNoFriendIsOfferedAsOnline)
{
    setFriends({aFriend("cleo", "x")});
    launch();
    advance(5);
    EXPECT_TRUE(driver.shows("cleo/joinFriendButton"));
    EXPECT_EQ(driver.text("cleo/isOnlineText"), "Online");

    // The backend hangs: what it last said of Cleo may no longer hold, and a join could not be made.
    socket.relays = false;
    socket.acceptsConnects = false;
    ASSERT_TRUE(advanceUntil([this] { return driver.shows("internetWarning"); }, 4));
    EXPECT_FALSE(driver.shows("cleo/joinFriendButton"));
    EXPECT_FALSE(driver.shows("cleo/isOnlineText"));
    EXPECT_FALSE(driver.shows("cleo/greenDot"));

    socket.relays = true;
    socket.acceptsConnects = true;
    // Nothing is tapped or announced after the socket works again, so the app has to reconnect and
    // learn Cleo's state by itself. The long wait leaves room for its next attempt.
    EXPECT_TRUE(advanceUntil([this] { return driver.shows("cleo/joinFriendButton"); }, 12));
    EXPECT_TRUE(driver.shows("cleo/greenDot"));
}

TEST_F(FriendsTest, EachFriendInASharedRowCountsAndCanBeMessaged)
{
    // Ben has the most friends and leads the row, so the shared row is addressed as "ben" below,
    // even for what belongs to Ada or Cy.
    Json ben = aFriend("ben", "x");
    ben["friends"] = 5;
    Json ada = aFriend("ada", "x");
    ada["messages"] = 2;
    setFriends({ada, ben, aFriend("cy", "x")});
    launch();
    advance(5);
    ASSERT_EQ(rows(), QStringList{"Ben+Ada+Cy"});
    // The number on the row is the sum over its friends. Ada's 2 are all there is at first, Cy's
    // message makes it 3, and opening Ada's chat takes her 2 away and leaves 1.
    EXPECT_EQ(driver.text("ben/messageNotification"), "2");
    socket.receive("message", {{"fromUserId", "cy"}, {"toUserId", "me"}, {"name", "Cy"}, {"message", "Psst"}});
    advance(1);
    EXPECT_EQ(driver.text("ben/messageNotification"), "3");
    EXPECT_EQ(driver.text("ben/cy/messages"), "1");
    shot("lobby-friends-shared-row");

    tapAndSettle("ben/ada");
    EXPECT_EQ(driver.text("friendProfile/fullName"), "Ada");
    EXPECT_EQ(backend.lastBody("messages/get"), Json({{"fromUserId", "ada"}}));
    tapAndSettle("onTapCloseUserProfile");
    EXPECT_EQ(driver.text("ben/messageNotification"), "1");
}

TEST_F(FriendsTest, OnlyTheNewestSearchIsShown)
{
    // The found user is made from the search text, so each reply shows which search it answers.
    backend.replyWith("users/get", [](const Json &body) { return Json{{"users", {user(body["search"])}}}; });
    launch();
    backend.hold("users/get");
    type("searchUserField", "AD");
    advance(0.5);
    type("searchUserField", "Ada");
    advance(0.5);
    EXPECT_EQ(backend.count("users/get"), 2);

    // The newer search is answered first and the older one after it, the order in which a careless
    // client would end up showing the older result.
    backend.releaseOne("users/get", 1);
    backend.release("users/get");
    advance(0.5);
    EXPECT_FALSE(driver.shows("ad"));
    shot("lobby-search");
    tapAndSettle("ada/addFriendButton");
    EXPECT_TRUE(driver.shows("ada/pending"));
    // The request just sent is accepted by the other side, and the row found by the search has to
    // follow without another search.
    socket.receive("invite", {{"state", "friend"}, {"userId", "ada"}});
    await("ada/added", 1);
}

TEST_F(FriendsTest, ARemovedOrBlockedFriendGoesAtOnceAndComesBackIfThatFails)
{
    setFriends({aFriend("ada"), aFriend("ben")});
    launch();
    advance(5);
    // Removing and blocking take the same path through the profile page and are held to the same
    // rule. The list is whole again after the first round, so the second starts from the same
    // friends.
    for (const auto &[button, endpoint] :
         {std::pair{"onTapRemoveFriend", "friend/remove"}, {"onTapBlockUser", "block/add"}}) {
        backend.hold(endpoint);
        tapAndSettle("ada/profilePhoto");
        tapAndSettle("onTapEnableBlockAndRemoveUserPage");
        shot("lobby-block");
        tapAndSettle(button);
        // The announcement makes the list build its rows again while the request is still held,
        // and Ada must not return with that.
        announce("ben", "x");
        EXPECT_EQ(rows(), QStringList{"Ben"}) << button;
        EXPECT_FALSE(FriendsManager::instance()->isFriend("ada"));

        // The failure is set before the release, as the held request gets the answer that is
        // scripted when it is let go.
        backend.fail(endpoint);
        backend.release(endpoint);
        advance(1);
        // Ada returns below Ben, because he has been online in x since the announcement and she is
        // offline.
        EXPECT_EQ(rows(), (QStringList{"Ben", "Ada"})) << button;
    }
}

TEST_F(FriendsTest, TheFriendsAndTheSearchLoadAgainOnceTheBackendIsBackWhateverHappenedMeanwhile)
{
    // Sends one request for the sake of its reply, then waits for the reload. The caller has to
    // script the new replies first, or the reload fails again.
    const auto backendBack = [this](const std::function<bool()> &shown) {
        NetworkAPIManager::getTime({}, {});
        return advanceUntil(shown, LoadState::reloadSpread + 0.5);
    };
    // Any reply brings the backend back, and a list that failed loads again at a random instant, to fail again as its
    // path is still dropped: the failure is awaited, not looked at a fixed time later.
    const auto failed = [this](const LoadState *load) {
        return advanceUntil([load] { return load->phase() == LoadState::Failed; }, 1);
    };
    backend.drop("friends/get");
    launch();
    advance(5);
    const LoadState *friends = FriendsManager::instance()->friendScrollView->load;
    const LoadState *search = FriendsManager::instance()->searchResults->load;
    ASSERT_EQ(friends->phase(), LoadState::Failed);
    tapAndSettle("friendsListButton");
    EXPECT_TRUE(failed(friends));
    EXPECT_TRUE(driver.shows("friendsListContent/failed"));

    // A block redraws the list that failed; it has still not loaded.
    backend.reply("invites/get", {{"users", {user("cleo")}}});
    // Blocking someone who is no friend is a way to have the friends list redrawn without loading
    // it. The failed state has to survive, since an empty list would otherwise look like a list
    // that loaded.
    tapAndSettle("onTapShowInvites");
    tapAndSettle("cleo/profilePhoto");
    tapAndSettle("onTapEnableBlockAndRemoveUserPage");
    tapAndSettle("onTapBlockUser");
    UILobbyController::instance()->onTapHideInvites();
    advance(1);
    EXPECT_TRUE(failed(friends)) << "the failure is forgotten";
    setFriends({aFriend("ada")});
    EXPECT_TRUE(backendBack([] { return rows() == QStringList{"Ada"}; }));

    // A reload for a new friend fails beside the rows shown; the friend comes with the backend.
    backend.drop("friends/get");
    // The event asks for a reload that is dropped. Ada's row stays from the earlier load, and Ben
    // has to be remembered as owed until the backend answers.
    socket.receive("invite", {{"state", "friend"}, {"userId", "ben"}});
    EXPECT_TRUE(failed(friends));
    setFriends({aFriend("ada"), aFriend("ben")});
    EXPECT_TRUE(backendBack([] { return rows() == (QStringList{"Ada", "Ben"}); }));

    // A search's reply that a newer search replaced, or an emptied field, changes nothing.
    backend.hold("users/get");
    type("searchUserField", "cleo");
    advance(1);
    EXPECT_EQ(search->phase(), LoadState::Loading);
    // Emptying the field ends the search while its request is still held, so the reply released
    // next has nobody waiting for it. The list counts as loaded, with no rows.
    type("searchUserField", "");
    backend.release("users/get");
    advance(1);
    EXPECT_EQ(search->phase(), LoadState::Loaded);
    EXPECT_EQ(FriendsManager::instance()->searchResults->rows->rowCount(), 0);
    // With the field filled again and the request dropped, the search fails in its own list, and
    // its text is searched again once the backend is back.
    backend.drop("users/get");
    type("searchUserField", "dan");
    EXPECT_TRUE(advanceUntil([this] { return driver.shows("searchListContainer/failed"); }, 1));
    backend.reply("users/get", {{"users", {user("dan")}}});
    EXPECT_TRUE(backendBack([this] { return driver.shows("searchListContainer/dan"); }));
}

TEST_F(FriendsTest, AFriendActionThatCantReachTheBackendSaysSoAndARefusalSaysWhy)
{
    setFriends({aFriend("ada"), aFriend("ben")});
    backend.reply("users/get", {{"users", {user("cleo")}}});
    launch();
    advance(5);
    const QString unreachable = "Zib can’t be reached. Try again soon.";
    // Reads the notice while it is up, then lets it run out, so that the next call can't read the
    // text of an earlier action. An empty string means that no notice was shown.
    const auto said = [this] {
        advance(0.5);
        shot("lobby-friend-action-failed");
        const QString text = driver.shows("actionFailure") ? driver.text("actionFailure") : QString();
        advance(3.5); // the notice leaves by itself
        return text;
    };

    backend.drop("user/wave");
    tapAndSettle("ada/waveButton");
    EXPECT_EQ(said(), unreachable) << "wave";
    // The same tap now gets a refusal. The backend did answer, so the notice must speak of the
    // wave and not of the connection.
    backend.fail("user/wave", "not your friend");
    tapAndSettle("ada/waveButton");
    EXPECT_EQ(said(), "Your wave didn’t go.");

    for (const auto &[button, endpoint] :
         {std::pair{"onTapRemoveFriend", "friend/remove"}, {"onTapBlockUser", "block/add"}}) {
        // The backend gives no answer to either action, so Ada, who left the list on the tap, has
        // to be back in her place by the time the notice has gone.
        backend.drop(endpoint);
        tapAndSettle("ada/profilePhoto");
        tapAndSettle("onTapEnableBlockAndRemoveUserPage");
        tapAndSettle(button);
        EXPECT_EQ(said(), unreachable) << endpoint;
        EXPECT_EQ(rows(), (QStringList{"Ada", "Ben"})) << endpoint;
    }

    backend.drop("friend/invite");
    type("searchUserField", "cleo");
    advance(1);
    tapAndSettle("cleo/addFriendButton");
    EXPECT_EQ(said(), unreachable) << "add";
    EXPECT_TRUE(driver.shows("cleo/addFriendButton")) << "offered again";
    type("searchUserField", "");
    advance(1);

    // The list of requests is scripted before it is opened, and only the answer to the request is
    // dropped, so Dan is there to be accepted.
    backend.drop("invite/set");
    backend.reply("invites/get", {{"users", {user("dan")}}});
    tapAndSettle("onTapShowInvites");
    tapAndSettle("dan/acceptInviteButton");
    EXPECT_EQ(said(), unreachable) << "accept";
}

TEST_F(FriendsTest, AnActionThatTheBackendDidNotTakeLeavesEveryListAsItWas)
{
    // Ben is made to appear in the suggestions, in the search and among the requests, so that
    // undoing an action in one list can be checked in the others.
    backend.reply("users/connected/get", {{"users", {user("ben"), user("cleo")}}});
    launch();
    advance(5);
    const auto said = [this] {
        advance(0.5);
        const QString text = driver.shows("actionFailure") ? driver.text("actionFailure") : QString();
        advance(3.5); // the notice leaves by itself
        return text;
    };
    const QString unreachable = "Zib can’t be reached. Try again soon.";

    // Add from the search: every row of that player offers it again.
    backend.reply("users/get", {{"users", {user("ben")}}});
    backend.drop("friend/invite");
    type("searchUserField", "ben");
    advance(1);
    // The path names the list because Ben is also suggested, and a bare "ben" could mean either
    // row.
    tapAndSettle("searchListContainer/ben/addFriendButton");
    EXPECT_EQ(said(), unreachable) << "add";
    type("searchUserField", "");
    advance(1);
    EXPECT_TRUE(driver.shows("suggestedFriendsScrollRect/ben/addFriendButton")) << "the suggestion of the same player";

    // Accept and Decline in the list, and a block of the request's sender, who is suggested too.
    backend.reply("invites/get", {{"users", {user("dan"), user("ben")}}});
    tapAndSettle("onTapShowInvites");
    backend.drop("invite/set");
    // The accept button is checked after both taps: a failed decline has to bring back the whole
    // offer, not just the button that was used.
    for (const char *button : {"dan/acceptInviteButton", "dan/declineInviteButton"}) {
        tapAndSettle(button);
        EXPECT_EQ(said(), unreachable) << button;
        EXPECT_TRUE(driver.shows("dan/acceptInviteButton")) << button;
    }
    backend.drop("block/add");
    tapAndSettle("invitesList/ben/profilePhoto");
    tapAndSettle("onTapEnableBlockAndRemoveUserPage");
    tapAndSettle("onTapBlockUser");
    EXPECT_EQ(said(), unreachable) << "block a request's sender";
    EXPECT_TRUE(driver.shows("invitesList/ben/acceptInviteButton"));
    // The suggestions are Ben and Cleo. The failed block had to take Ben out of them, and undoing
    // it has to put him back.
    EXPECT_EQ(FriendsManager::instance()->suggestedFriendsScrollView->rows->rowCount(), 2) << "the suggestion too";
    backend.fail("invite/set", "neither accepted nor declined");
    tapAndSettle("dan/acceptInviteButton");
    EXPECT_EQ(said(), "That request can’t be answered.");
    EXPECT_TRUE(driver.shows("dan/acceptInviteButton")) << "a refusal leaves the request too";
    UILobbyController::instance()->onTapHideInvites();
    advance(1);

    // The popup of a request comes back with the sender it named, though a frozen backend would not name them again.
    for (const bool isFrozen : {false, true}) {
        SCOPED_TRACE(isFrozen);
        socket.receive("invite", {{"state", "inviting"}, {"userId", "finn"}});
        advance(1);
        backend.drop("invite/set");
        // The drop comes after the popup has loaded Finn's name, so in this round the name can
        // only come from what the app kept.
        if (isFrozen)
            backend.drop("user/get");
        tapAndSettle("onTapAcceptInvite");
        EXPECT_EQ(said(), unreachable) << "the popup";
        EXPECT_TRUE(driver.shows("onTapAcceptInvite"));
        EXPECT_EQ(driver.text("userInvite/fullName"), "Finn");
        UILobbyController::instance()->onTapHideInvite();
        advance(1);
    }
    // The frozen round left user/get without an answer, so it is scripted again for the rest of
    // the test.
    backend.replyWith("user/get", [](const Json &body) { return user(body["userId"]); });

    // Unblock: back when the backend can't be reached, gone when it had no such block.
    backend.reply("blocks/get", {{"users", {user("gus")}}});
    tapAndSettle("friendsList/close");
    tapAndSettle("profileButton");
    tapAndSettle("onTapShowBlocksScrollView");
    backend.drop("block/remove");
    tapAndSettle("gus/unblockButton");
    EXPECT_EQ(said(), unreachable) << "unblock";
    EXPECT_TRUE(driver.shows("gus/unblockButton"));
    // A refusal here means that the block no longer exists, so unlike the drop above it must not
    // bring the row back.
    backend.fail("block/remove", "you haven't blocked that user");
    tapAndSettle("gus/unblockButton");
    EXPECT_EQ(said(), "This player is no longer blocked.");
    EXPECT_FALSE(driver.shows("gus"));
    shot("lobby-unblock-refused");
}

TEST_F(FriendsTest, RequestsAreAnsweredFromThePopupAndTheList)
{
    launch();
    socket.receive("invite", {{"state", "inviting"}, {"userId", "ada"}});
    advance(1);
    EXPECT_EQ(driver.text("userInvite/fullName"), "Ada");
    shot("lobby-request");
    // Accepting makes the app load the friends again, so Ada has to be in that reply before the
    // tap.
    setFriends({aFriend("ada")});
    tapAndSettle("onTapAcceptInvite");
    EXPECT_EQ(backend.lastBody("invite/set"), (Json{{"invitingUserId", "ada"}, {"isAcceptInvite", true}}));
    EXPECT_EQ(rows(), QStringList{"Ada"});

    backend.reply("invites/get", {{"users", {user("ben")}}});
    tapAndSettle("onTapShowInvites");
    shot("lobby-requests");
    tapAndSettle("ben/declineInviteButton");
    // Accept and decline use the same endpoint and differ in the flag alone, so both bodies are
    // compared in full.
    EXPECT_EQ(backend.lastBody("invite/set"), (Json{{"invitingUserId", "ben"}, {"isAcceptInvite", false}}));
    EXPECT_TRUE(driver.shows("invitesList/empty"));
    shot("lobby-requests-empty");
}

TEST_F(FriendsTest, ANameInAnyScriptStartsBesideItsPhoto)
{
    const QString persian = QString::fromUtf8("علی‌رضا محمدی‌نژاد");
    const QString hebrew = QString::fromUtf8("נועה");
    Json ali = aFriend("ali");
    // The names are stored as UTF-8, which is what the JSON strings here hold.
    ali["name"] = persian.toStdString();
    setFriends({ali});
    backend.reply("invites/get", {{"users", {user("noa", {{"name", hebrew.toStdString()}})}}});
    backend.reply("users/get", {{"users", {user("sara", {{"name", persian.toStdString()}})}}});
    launch();
    advance(5);

    // A right-to-left name that was aligned by its script would start at the far end of a wide
    // label. Less than 12 units from the left edge means that it sits beside the photo.
    const auto expectBeside = [this](const QString &label) { EXPECT_LT(indentOf(label), 12) << label.toStdString(); };
    expectBeside("ali/fullName");
    shot("lobby-friends-right-to-left");
    tapAndSettle("ali/profilePhoto");
    expectBeside("friendProfile/fullName");
    tapAndSettle("onTapCloseUserProfile");

    tapAndSettle("onTapShowInvites");
    expectBeside("invitesList/noa/fullName");
    tapAndSettle("invitesList/close");
    type("searchUserField", "sara");
    advance(1);
    expectBeside("sara/fullName");
    shot("lobby-search-right-to-left");
}

TEST_F(FriendsTest, SigningOutLeavesNothingOfTheAccount)
{
    setFriends({aFriend("ada")});
    launch();
    tapAndSettle("friendsList/close");
    tapAndSettle("profileButton");
    // Holding the reply puts a load of the friends in flight when the player signs out. When it is
    // released the account is gone, and Ada must not fill the list of nobody.
    backend.hold("friends/get");
    FriendsManager::instance()->showFriends();
    tapAndSettle("onTapSignOut");
    backend.release("friends/get");
    advance(3);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(driver.shows("gamesListButton") || driver.showsText("Me Myself"));
}

TEST_F(FriendsTest, EachSignInLoadsTheFriendsOnceMoreAfterAWhile)
{
    // What changed after the first load, as a friend coming online, shows with the one later load.
    const auto reloadBrings = [this](const QString &userId) {
        setFriends({aFriend(userId)});
        EXPECT_TRUE(advanceUntil([userId] { return rows() == QStringList{userId.left(1).toUpper() + userId.mid(1)}; },
                                 Config::DELAY_REFRESH_FRIENDS_LIST + 1))
            << rows().join(',');
    };
    setFriends({aFriend("ada")});
    launch();
    reloadBrings("ben");

    tapAndSettle("friendsList/close");
    tapAndSettle("profileButton");
    tapAndSettle("onTapSignOut");
    setFriends({aFriend("cleo")});
    // The next sign-in is answered as another user with a session of its own, so that it counts as
    // a new account and not as a return of the first.
    backend.reply("user/connect", user("other", {{"session", "s2"}}));
    await("closeOnboarding", 10);
    tapAndSettle("closeOnboarding");
    awaitGone("circleTransition", 5);
    tapAndSettle("onTapRegularLogin");
    tapAndSettle("onTapGoToEmailLoginPage");
    type("usernameLoginInputField", "other@example.org");
    type("passwordLoginInputField", "secret\n");
    ASSERT_TRUE(advanceUntil([] { return rows() == QStringList{"Cleo"}; }, 15)) << rows().join(',');
    // A delayed reload that was armed once per launch would pass the first half and fail here.
    reloadBrings("dan");
}

TEST_F(FriendsTest, ListsFollowNewFriendsNewNamesAndBlocks)
{
    setFriends({aFriend("ada")});
    backend.reply("users/connected/get", {{"users", {user("ben"), user("cleo")}}});
    launch();
    advance(5);
    // Reads the strip from its model and not from the screen, so suggestions scrolled out of sight
    // count too.
    const auto suggested = [] {
        QStringList names;
        for (const UserCell *cell : FriendsManager::instance()->suggestedFriendsScrollView->rows->cells<UserCell>())
            names.append(cell->fullName());
        return names;
    };
    EXPECT_EQ(suggested(), (QStringList{"Ben", "Cleo"}));

    // Ben accepts, Ada takes a new name and photo, Cleo too.
    setFriends({user("ada", {{"isFriend", true}, {"name", "Ada Lee"}, {"urlPhoto", "https://cdn.test/ada-2.jpg"}}),
                aFriend("ben")});
    // The backend still names Ben among the suggested, so the app itself has to leave out someone
    // who has become a friend.
    backend.reply("users/connected/get", {{"users", {user("ben"), user("cleo", {{"name", "Cleo Sun"}})}}});
    socket.receive("invite", {{"state", "friend"}, {"userId", "ben"}});
    advance(1);
    EXPECT_EQ(suggested(), QStringList{"Cleo"}) << "a new friend is still suggested";

    // Closing and opening the list loads it again, which is when the new names of Ada and Cleo
    // arrive. Until then the strip is expected to show plain "Cleo".
    tapAndSettle("friendsList/close");
    tapAndSettle("friendsListButton");
    EXPECT_EQ(rows(), (QStringList{"Ada Lee", "Ben"}));
    EXPECT_EQ(FriendsManager::instance()->friendScrollView->rows->cells<UserCell>().first()->urlPhoto(),
              "https://cdn.test/ada-2.jpg");
    EXPECT_EQ(suggested(), QStringList{"Cleo Sun"});

    // A request whose sender is blocked from the requests list goes with the block.
    backend.reply("invites/get", {{"users", {user("dan")}}});
    tapAndSettle("onTapShowInvites");
    tapAndSettle("dan/profilePhoto");
    tapAndSettle("onTapEnableBlockAndRemoveUserPage");
    tapAndSettle("onTapBlockUser");
    EXPECT_FALSE(driver.shows("dan/acceptInviteButton"));
    EXPECT_TRUE(driver.shows("invitesList/empty"));
}

TEST_F(FriendsTest, APlayersNewNameAndPhotoShowAtOnceWhereverThePlayerMeetsThem)
{
    setFriends({aFriend("ada", "x"), aFriend("ben")});
    backend.reply("users/connected/get", {{"users", {user("cleo")}}});
    backend.reply("users/get", {{"users", {user("dan")}}});
    backend.reply("invites/get", {{"users", {user("eve")}}});
    launch();
    addPlayer("4");
    advance(5);
    // Tells of the change through the socket alone and leaves the scripted replies as they were,
    // so a list that loaded again would get the old name. The rest follows from the name:
    // "Adaline" gives the username "adaline" and a photo ending in Adaline.jpg.
    const auto rename = [this](const QString &userId, const QString &name) {
        socket.receive("person",
                       {{"userId", userId},
                        {"name", name},
                        {"username", name.toLower()},
                        {"urlPhoto", "https://cdn.test/" + name + ".jpg"}});
        advance(1);
    };
    // Looks the photo up by user id, as the name has just changed. The result is empty when the
    // list has no such row, which then fails the comparison.
    const auto photoOf = [](const UserList *list, const QString &userId) {
        for (const UserCell *cell : list->rows->cells<UserCell>()) {
            if (cell->userId() == userId)
                return cell->urlPhoto();
        }
        return QString();
    };
    FriendsManager *friends = FriendsManager::instance();

    // A friend, while their chat is open above the list.
    tapAndSettle("ada/profilePhoto");
    rename("ada", "Adaline");
    EXPECT_EQ(driver.text("friendProfile/fullName"), "Adaline");
    EXPECT_EQ(driver.text("friendProfile/username"), "@adaline");
    EXPECT_EQ(UserProfile::instance()->urlPhoto(), "https://cdn.test/Adaline.jpg");
    shot("lobby-chat-renamed");
    tapAndSettle("onTapCloseUserProfile");
    EXPECT_EQ(rows(), (QStringList{"Adaline", "Ben"}));
    EXPECT_EQ(photoOf(friends->friendScrollView, "ada"), "https://cdn.test/Adaline.jpg");
    announce("ben", "x");
    frames(2);
    EXPECT_EQ(rows(), QStringList{"Adaline+Ben"}) << "a list built again from what it holds keeps the new name";
    rename("ben", "Benedict");
    EXPECT_EQ(rows(), QStringList{"Adaline+Benedict"}) << "a friend who shares another's row";
    shot("lobby-friends-renamed");

    // A suggestion, a search result, a request in its list and in its popup.
    rename("cleo", "Cleopatra");
    EXPECT_EQ(driver.text("suggestedFriendsScrollRect/cleo/fullName"), "Cleopatra");
    type("searchUserField", "dan");
    advance(1);
    rename("dan", "Daniel");
    EXPECT_EQ(driver.text("searchListContainer/dan/fullName"), "Daniel");
    EXPECT_EQ(photoOf(friends->searchResults, "dan"), "https://cdn.test/Daniel.jpg");
    type("searchUserField", "");
    advance(1);
    socket.receive("invite", {{"state", "inviting"}, {"userId", "finn"}});
    advance(1);
    rename("finn", "Finnegan");
    EXPECT_EQ(driver.text("userInvite/fullName"), "Finnegan");
    EXPECT_EQ(driver.text("userInvite/username"), "finnegan");
    // The popup is answered first, so that it is out of the way when the list of requests opens.
    tapAndSettle("onTapDeclineInvite");
    tapAndSettle("onTapShowInvites");
    rename("eve", "Evelyn");
    EXPECT_EQ(driver.text("eve/fullName"), "Evelyn");

    // Someone in the same room.
    rename("user-4", "Gus");
    // The player added as "4" has the user id "user-4". The event names the user id, while the
    // names of the room are kept under the call's own "4", so the rename has to cross from one to
    // the other.
    EXPECT_EQ(room()->namesByUid().value("4"), "Gus");
}

TEST_F(FriendsTest, TheContactsShowFromTheirTitle)
{
    // Thirty contacts make the section far taller than what is left of the page, so showing it has
    // to scroll, and it must stop where the title is still whole.
    for (int i = 0; i < 30; ++i)
        phone.addressBook.entries += {"Friend", QString::number(i), {}};
    setFriends({aFriend("ada"), aFriend("ben"), aFriend("cleo")});
    launch();
    advance(5);
    tapAndSettle("showContactsButton");
    advance(1);
    shot("lobby-contacts");
    const QQuickItem *title = driver.find("yourContactsTitle");
    ASSERT_TRUE(title);
    // Compares the height found on the screen with the height of the item itself; a title that is
    // partly scrolled away would give less.
    EXPECT_NEAR(driver.rect("yourContactsTitle").height(), title->height(), 0.5) << "the title is cut off at the top";
    EXPECT_TRUE(driver.shows("Friend 0/inviteContactButton") || driver.showsText("Friend 0"));
}

TEST_F(FriendsTest, AListOfThousandsReachesTheViewInAFewChanges)
{
    // Row by row, a view does work for each change, and the model looked each new row up among all the others.
    QList<Json> friends;
    // Every fourth friend is online in x. The numbers are padded to five digits, as in "f00005",
    // so that the ids sort as text in the same order as the numbers.
    for (int number = 0; number < 8'000; ++number)
        friends.append(aFriend(QString("f%1").arg(number, 5, 10, QChar('0')), number % 4 ? QString() : "x"));
    launch();
    RowModel *rows = FriendsManager::instance()->friendScrollView->rows;
    int changes = 0;
    // One signal can carry any number of rows, so this counts the batches that a view has to
    // handle and not the rows in them.
    const auto count = [&changes] { ++changes; };
    QObject::connect(rows, &RowModel::rowsInserted, &owner, count);
    QObject::connect(rows, &RowModel::rowsRemoved, &owner, count);
    QObject::connect(rows, &RowModel::rowsMoved, &owner, count);
    QObject::connect(rows, &RowModel::modelReset, &owner, count);

    // Grows the list twice and then shrinks it, so that both adding and removing thousands of rows
    // are measured.
    for (const int size : {2'000, 8'000, 5'000}) {
        changes = 0;
        setFriends(friends.first(size));
        FriendsManager::instance()->showFriends();
        advance(0.5);
        // Of 2000 friends 500 are online in one row and 1500 have a row each, which makes 2000 * 3
        // / 4 + 1 = 1501 rows. The sizes are multiples of 4, so the division leaves no rest.
        EXPECT_EQ(rows->rowCount(), size * 3 / 4 + 1) << "the online friends share one row";
        EXPECT_LE(changes, 2) << size;
    }
    changes = 0;
    // 5 is not a multiple of 4, so this friend was offline. Alone in y, they get the second online
    // row, index 1 after the row of x, and only that one row may change.
    announce("f00005", "y");
    frames(2);
    EXPECT_EQ(changes, 1) << "a friend who came online";
    EXPECT_EQ(rows->cells<UserCell>()[1]->userId(), "f00005");
}

TEST_F(FriendsTest, TheBlockedListFollowsABlockAndAnUnblockOnAnotherDevice)
{
    launch();
    backend.reply("blocks/get", {{"users", {user("ada")}}});
    for (const char *button : {"friendsList/close", "profileButton", "onTapShowBlocksScrollView"})
        tapAndSettle(button);
    ASSERT_TRUE(driver.shows("ada/unblockButton"));
    // The list is open already, so Ben can appear only if the event makes it load this new reply.
    backend.reply("blocks/get", {{"users", {user("ada"), user("ben")}}});
    socket.receive("block", {{"blockUserId", "ben"}});
    advance(1);
    EXPECT_TRUE(driver.shows("ben/unblockButton"));
    // The scripted reply still names Ada, so her row has to go because of the event itself.
    socket.receive("unblock", {{"blockUserId", "ada"}});
    advance(1);
    EXPECT_FALSE(driver.shows("ada/unblockButton"));
    EXPECT_TRUE(driver.shows("ben/unblockButton"));
    socket.receive("unblock", {{"blockUserId", "ben"}, {"state", "lifted"}});
    socket.receive("person", {{"userId", "ben"}, {"name", "Benedict"}});
    advance(1);
    EXPECT_TRUE(driver.shows("ben/unblockButton")) << "Ben lifted his block of the player, not hers of him";
    EXPECT_EQ(driver.text("ben/fullName"), "Benedict");
}

TEST_F(FriendsTest, ARequestAnsweredOnAnotherDeviceLeavesThePopupAndTheListHere)
{
    launch();
    backend.reply("invites/get", {{"users", {user("ada"), user("ben")}}});
    // Each round opens a request and answers it from elsewhere, once as accepted and once as
    // declined. Both must close the popup, though neither was tapped here.
    for (const auto &[userId, answer] : {std::pair{"ada", "friend"}, {"ben", "declined"}}) {
        socket.receive("invite", {{"state", "inviting"}, {"userId", userId}});
        advance(1);
        ASSERT_TRUE(driver.shows("onTapAcceptInvite")) << userId;
        socket.receive("invite", {{"state", answer}, {"userId", userId}});
        advance(1);
        EXPECT_FALSE(driver.shows("userInvite")) << answer;
    }

    // Answered elsewhere while this device had not heard of it yet.
    socket.receive("invite", {{"state", "inviting"}, {"userId", "cleo"}});
    advance(1);
    // The player does tap here, and the backend refuses because the request is over. The popup
    // must say so and stay until it is closed, instead of offering the same button again.
    backend.fail("invite/set", "no such invitation");
    tapAndSettle("onTapAcceptInvite");
    EXPECT_TRUE(driver.shows("inviteGone"));
    shot("lobby-request-gone");
    tapAndSettle("onTapHideInvite");
    EXPECT_FALSE(driver.shows("userInvite"));

    // Ended by a block on another device, from the list.
    backend.reply("invites/get", {{"users", {user("dan")}}});
    tapAndSettle("onTapShowInvites");
    // The refusal scripted above still holds, so accepting from the list ends in the same notice
    // as accepting from the popup.
    tapAndSettle("dan/acceptInviteButton");
    EXPECT_TRUE(driver.shows("inviteGone"));
}

TEST_F(FriendsTest, SuggestionsShowWhereARequestStandsAndFollowAClubCode)
{
    // In a user's record isInvite means that this user has asked the player. The similar
    // isInvited, used in the next test, means that the player has asked them.
    backend.reply("users/connected/get", {{"users", {user("ben", {{"isInvite", true}}), user("cleo"), user("dan")}}});
    backend.reply("users/get", {{"users", {user("cleo")}}});
    launch();
    advance(5);
    const QString strip = "suggestedFriendsScrollRect/";
    EXPECT_TRUE(driver.shows(strip + "ben/acceptInviteButton")) << "Ben has asked the player";
    socket.receive("invite", {{"state", "inviting"}, {"userId", "dan"}});
    advance(1);
    EXPECT_TRUE(driver.shows(strip + "dan/acceptInviteButton")) << "Dan has just asked";
    // Dan's request has also opened its popup, which is closed before the search field is used.
    driver.press("Escape");
    advance(0.7);
    type("searchUserField", "cleo");
    advance(1);
    tapAndSettle("cleo/addFriendButton");
    // Emptying the search brings the strip back. Cleo was asked from a search result, and her
    // suggestion has to know of it.
    type("searchUserField", "");
    advance(1);
    EXPECT_TRUE(driver.shows(strip + "cleo/pending")) << "the player has asked Cleo";
    shot("lobby-suggestions-requests");

    // Scripted before the code is entered, because joining a club loads the suggestions anew.
    backend.reply("users/connected/get", {{"users", {user("eve")}}});
    type("codeInputField", "vorenta\n");
    advance(1);
    EXPECT_TRUE(driver.shows(strip + "eve")) << "a club member whom the player may know";
}

TEST_F(FriendsTest, ARequestThatWaitsIsPendingWhereverThePlayerMeetsItsUser)
{
    // The backend knows of requests sent before this list was shown, or from another device.
    const Json waiting = {{"isInvited", true}};
    backend.reply("users/connected/get", {{"users", {user("cleo", waiting), user("dan")}}});
    backend.reply("users/get", {{"users", {user("cleo", waiting)}}});
    // User 4 has a waiting request in their own record, which is where a tile learns of it. Any
    // other user comes back without one.
    backend.replyWith("user/get", [&](const Json &body) {
        return body["userId"] == "user-4" ? user("user-4", waiting) : user(body["userId"]);
    });
    launch();
    advance(5);
    const QString strip = "suggestedFriendsScrollRect/";
    EXPECT_TRUE(driver.shows(strip + "cleo/pending"));
    EXPECT_TRUE(driver.shows(strip + "dan/addFriendButton"));
    // The state "invited" tells of a request that the player sent, while "inviting" tells of one
    // that the player received.
    socket.receive("invite", {{"state", "invited"}, {"userId", "dan"}});
    advance(1);
    EXPECT_TRUE(driver.shows(strip + "dan/pending")) << "asked from the player's other device";

    type("searchUserField", "cleo");
    advance(1);
    EXPECT_TRUE(driver.shows("cleo/pending"));
    EXPECT_FALSE(driver.shows("cleo/addFriendButton"));
    // The scripted search would still find Cleo, so the row has to leave the results because of
    // the event.
    socket.receive("block", {{"blockUserId", "cleo"}});
    advance(1);
    EXPECT_FALSE(driver.shows("cleo")) << "a blocked player is not found";

    // A tile is addressed by the number in the call, as in "4/pending", and the friendship events
    // by the user id "user-4".
    addPlayer("4");
    addPlayer("5");
    advance(2);
    tapAndSettle("friendsList/close");
    EXPECT_TRUE(driver.shows("4/pending")) << "on the tile";
    EXPECT_TRUE(driver.shows("5/addFriendButton"));
    socket.receive("invite", {{"state", "invited"}, {"userId", "user-5"}});
    advance(1);
    EXPECT_TRUE(driver.shows("5/pending"));
}

TEST_F(FriendsTest, AnOpenChatFollowsAFriendshipEndedAndABlockMadeOnAnotherDevice)
{
    setFriends({aFriend("ada"), aFriend("ben")});
    launch();
    tapAndSettle("ada/profilePhoto");
    // The page with the remove and block buttons stays open from here on, so the checks see it
    // change under the player's eyes.
    tapAndSettle("onTapEnableBlockAndRemoveUserPage");
    ASSERT_TRUE(driver.shows("onTapRemoveFriend"));
    socket.receive("invite", {{"state", "unfriend"}, {"userId", "ada"}});
    advance(1);
    EXPECT_FALSE(driver.shows("onTapRemoveFriend")) << "no longer a friend to remove";
    EXPECT_TRUE(driver.shows("onTapBlockUser"));
    socket.receive("invite", {{"state", "friend"}, {"userId", "ada"}});
    advance(1);
    EXPECT_TRUE(driver.shows("onTapRemoveFriend")) << "a friend again";

    // Ben is blocked first to show that the chat compares the blocked user with the one it shows,
    // and does not close on any block.
    socket.receive("block", {{"blockUserId", "ben"}});
    advance(1);
    EXPECT_TRUE(driver.shows("friendProfile")) << "another player's block";
    socket.receive("block", {{"blockUserId", "ada"}});
    advance(1);
    EXPECT_FALSE(driver.shows("friendProfile")) << "closed, as a block made here closes it";
}

TEST_F(FriendsTest, ARequestThatWaitsForThePlayerIsOfferedOnTheTile)
{
    // User 4 asked before the call, which the tile can read from the record only. User 5 asks
    // during it, which reaches the tile as an event.
    backend.replyWith("user/get", [](const Json &body) {
        return body["userId"] == "user-4" ? user("user-4", {{"isInvite", true}}) : user(body["userId"]);
    });
    launch();
    addPlayer("4");
    addPlayer("5");
    advance(2);
    tapAndSettle("friendsList/close");
    EXPECT_TRUE(driver.shows("4/acceptButton")) << "asked before the call";
    EXPECT_FALSE(driver.shows("4/addFriendButton"));
    socket.receive("invite", {{"state", "inviting"}, {"userId", "user-5"}});
    advance(1);
    EXPECT_TRUE(driver.shows("5/acceptButton")) << "asked during it";
    socket.receive("invite", {{"state", "declined"}, {"userId", "user-5"}});
    advance(1);
    EXPECT_TRUE(driver.shows("5/addFriendButton")) << "declined on another device";
    shot("room-tile-request");

    // The tile answers with friend/invite and not with invite/set, which the popup and the list
    // use. Asking someone who has already asked counts as accepting.
    tapAndSettle("4/acceptButton");
    EXPECT_EQ(backend.lastBody("friend/invite"), Json({{"invitedUserId", "user-4"}}))
        << "which the backend takes as a yes";
    // Until this event the backend has not confirmed the friendship; with it the tile has nothing
    // left to offer.
    socket.receive("invite", {{"state", "friend"}, {"userId", "user-4"}});
    advance(1);
    EXPECT_FALSE(driver.shows("4/acceptButton") || driver.shows("4/addFriendButton") || driver.shows("4/pending"));
}

TEST_F(FriendsTest, ABlockEitherWayEndsTheRequestsPopupAndTheTilesOffer)
{
    // No tile is needed for the first half: the request is known through its popup alone, and the
    // block has to reach that as well.
    launch();
    socket.receive("invite", {{"state", "inviting"}, {"userId", "ada"}});
    advance(1);
    ASSERT_TRUE(driver.shows("onTapAcceptInvite"));
    socket.receive("block", {{"blockUserId", "ada"}});
    advance(1);
    EXPECT_FALSE(driver.shows("userInvite")) << "blocked by whoever asked, or on the player's other device";

    addPlayer("4");
    addPlayer("5");
    advance(2);
    tapAndSettle("friendsList/close");
    ASSERT_TRUE(driver.shows("4/addFriendButton"));
    socket.receive("block", {{"blockUserId", "user-4"}});
    advance(1);
    EXPECT_FALSE(driver.shows("4/addFriendButton") || driver.shows("4/pending") || driver.shows("4/acceptButton"));
    EXPECT_TRUE(driver.shows("5/addFriendButton"));
    // An unblock without a state is the player's own, so the tile offers the friendship again. One
    // with the state "lifted" comes from the other person.
    socket.receive("unblock", {{"blockUserId", "user-4"}});
    advance(1);
    EXPECT_TRUE(driver.shows("4/addFriendButton")) << "unblocked on the player's other device";
    // Both events arrive before the clock moves, so they have to be taken in the order they came,
    // with the lift as the last word.
    socket.receive("block", {{"blockUserId", "user-4"}});
    socket.receive("unblock", {{"blockUserId", "user-4"}, {"state", "lifted"}});
    advance(1);
    EXPECT_TRUE(driver.shows("4/addFriendButton")) << "unblocked by the other";
}

TEST_F(FriendsTest, AFriendshipThatEndsDuringACallIsOfferedAgainOnTheTileAndInTheSearch)
{
    // The friends have the user ids of players 2 and 3, so the same people are met in the list and
    // on the tiles. Player 4 is a stranger to compare with.
    setFriends({aFriend("user-2"), aFriend("user-3")});
    backend.reply("users/get", {{"users", {aFriend("user-2")}}});
    launch();
    addPlayer("2");
    addPlayer("3");
    addPlayer("4");
    advance(2);
    tapAndSettle("friendsList/close");
    EXPECT_TRUE(driver.shows("4/addFriendButton"));
    EXPECT_FALSE(driver.shows("2/addFriendButton") || driver.shows("3/addFriendButton"));

    // Friendship 2 ends by an event and friendship 3 by the player's own taps. The two take
    // different ways through the app and have to leave the tiles in the same state.
    socket.receive("invite", {{"state", "unfriend"}, {"userId", "user-2"}});
    tapAndSettle("friendsListButton");
    tapAndSettle("user-3/profilePhoto");
    tapAndSettle("onTapEnableBlockAndRemoveUserPage");
    tapAndSettle("onTapRemoveFriend");
    tapAndSettle("friendsList/close");
    EXPECT_TRUE(driver.shows("2/addFriendButton")) << "the friend who ended it";
    EXPECT_TRUE(driver.shows("3/addFriendButton")) << "the friend whom the player removed";

    // Found in the search as a friend, then ended on the player's other device: still found, and offered again.
    socket.receive("invite", {{"state", "friend"}, {"userId", "user-2"}});
    tapAndSettle("friendsListButton");
    type("searchUserField", "user");
    advance(1);
    ASSERT_TRUE(driver.shows("searchListContainer/user-2/waveButton"));
    socket.receive("invite", {{"state", "unfriend"}, {"userId", "user-2"}});
    advance(1);
    EXPECT_TRUE(driver.shows("searchListContainer/user-2/addFriendButton"));
}

TEST_F(FriendsTest, AnAddressBookThatCantBeReadIsSaid)
{
    launch();
    advance(5);
    for (const AddressBook::Status status : {AddressBook::Status::Denied, AddressBook::Status::Restricted}) {
        phone.addressBook.access = status;
        tapAndSettle("showContactsButton");
        advance(1);
        EXPECT_TRUE(driver.shows("contactsUnreadable")) << AddressBook::statusName(status).toStdString();
        // The button has to stay usable, because the player may grant access in the settings and
        // try again.
        EXPECT_TRUE(ok(driver.canTap("showContactsButton")));
    }
    shot("lobby-contacts-unreadable");
    // The access is read anew on each tap: the notice goes without a restart.
    phone.addressBook.access = AddressBook::Status::Authorized;
    tapAndSettle("showContactsButton");
    advance(1);
    EXPECT_FALSE(driver.shows("contactsUnreadable"));
}

TEST_F(FriendsTest, AContactWhoIsOnZibIsOfferedAsAFriend)
{
    // Three contacts for three cases: a friend, someone known who is no friend, and one whose
    // number matches nobody. A contact without a last name is shown, and addressed, as just
    // "Cleo".
    phone.addressBook.entries
        = {{"Ada", "Lee", {"+1 202 555 0100"}}, {"Cleo", "", {"202 555 0199"}}, {"Dan", "", {"5"}}};
    // The reply repeats each phone as it was sent, spaces included. That is what ties a user back
    // to a contact, whose name in the address book may differ from the user's own.
    backend.replyWith("contacts/users", [](const Json &body) {
        Json users = Json::array();
        for (const Json &phone : body["phones"]) {
            if (phone == "+1 202 555 0100")
                users.push_back(user("ada", {{"isFriend", true}, {"phone", phone}}));
            if (phone == "202 555 0199")
                users.push_back(user("cleo", {{"phone", phone}}));
        }
        return Json{{"users", users}};
    });
    setFriends({aFriend("ada")});
    launch();
    advance(5);
    tapAndSettle("showContactsButton");
    advance(1);
    shot("lobby-contacts-on-zib");
    EXPECT_TRUE(driver.shows("Ada Lee/waveButton")) << "a friend";
    EXPECT_TRUE(driver.shows("Cleo/addFriendButton"));
    EXPECT_FALSE(driver.shows("Ada Lee/inviteButton") || driver.shows("Cleo/inviteButton"));
    EXPECT_TRUE(driver.shows("Dan/inviteButton"));
    tapAndSettle("Cleo/addFriendButton");
    // The request is made with the user's id and not with the phone, which is possible because the
    // contact was matched to a user.
    EXPECT_EQ(backend.lastBody("friend/invite"), Json({{"invitedUserId", "cleo"}}));
    EXPECT_TRUE(driver.shows("Cleo/pending"));

    // A friendship that ends leaves a contact on Zib to be asked again, as one found anew would be.
    socket.receive("invite", {{"state", "unfriend"}, {"userId", "ada"}});
    advance(1);
    EXPECT_FALSE(driver.shows("Ada Lee/waveButton") || driver.shows("Ada Lee/inviteButton"));
    EXPECT_TRUE(driver.shows("Ada Lee/addFriendButton"));
}

TEST_F(FriendsTest, AContactWhoIsOnZibIsNotInvitedFromTheSearch)
{
    // Both contacts match the search "ada" and only the first has a number that the backend knows,
    // so one search shows the two cases side by side.
    phone.addressBook.entries = {{"Ada", "Lee", {"+1 202 555 0100"}}, {"Ada", "Moss", {"5"}}};
    backend.replyWith("contacts/users", [](const Json &body) {
        Json users = Json::array();
        for (const Json &phone : body["phones"]) {
            if (phone == "+1 202 555 0100")
                users.push_back(user("ada", {{"isFriend", true}, {"phone", phone}}));
        }
        return Json{{"users", users}};
    });
    // The backend finds no user for the text, so the rows seen below come from the address book.
    backend.reply("users/get", {{"users", Json::array()}});
    setFriends({aFriend("ada")});
    launch();
    advance(5);
    type("searchUserField", "ada");
    advance(1);
    shot("lobby-search-contact-on-zib");
    const QString found = "searchListContainer/";
    EXPECT_TRUE(driver.shows(found + "Ada Lee/onZib"));
    EXPECT_FALSE(driver.shows(found + "Ada Lee/inviteButton")) << "a friend";
    EXPECT_TRUE(driver.shows(found + "Ada Moss/inviteButton"));
}

TEST_F(FriendsTest, ContactsOnZibAreFoundOnceTheBackendIsBack)
{
    phone.addressBook.entries = {{"Ada", "Lee", {"+1 202 555 0100"}}};
    backend.drop("contacts/users");
    setFriends({aFriend("ada")});
    launch();
    advance(5);
    tapAndSettle("showContactsButton");
    advance(1);
    // An unanswered lookup leaves the contact as one to invite, which is what the app can offer
    // without knowing more.
    EXPECT_TRUE(driver.shows("Ada Lee/inviteButton")) << "who is on Zib is not known yet";
    backend.replyWith("contacts/users", [](const Json &body) {
        return Json{{"users", {user("ada", {{"isFriend", true}, {"phone", body["phones"][0]}})}}};
    });
    // The contacts page stays open. The reply alone has to repeat the lookup, and the count of 2
    // shows that it was repeated once and not in a loop.
    NetworkAPIManager::getTime({}, {});
    EXPECT_TRUE(advanceUntil([this] { return driver.shows("Ada Lee/waveButton"); }, 1));
    EXPECT_EQ(backend.count("contacts/users"), 2);
}

TEST_F(FriendsTest, ARequestWhoseSenderDidNotLoadNamesThemOnceTheBackendIsBack)
{
    launch();
    advance(5);
    backend.drop("user/get");
    socket.receive("invite", {{"state", "inviting"}, {"userId", "ada"}});
    advance(1);
    ASSERT_TRUE(driver.shows("onTapAcceptInvite"));
    // The request can be answered even without a name, so the popup opens and leaves the name
    // empty for later.
    EXPECT_EQ(driver.text("userInvite/fullName"), "");
    backend.replyWith("user/get", [](const Json &body) { return user(body["userId"]); });
    NetworkAPIManager::getTime({}, {});
    EXPECT_TRUE(advanceUntil([this] { return driver.text("userInvite/fullName") == "Ada"; }, 1));

    // A sender that the backend refuses to name is offered to no one, whenever the refusal comes.
    for (const bool isAfterAFailure : {false, true}) {
        SCOPED_TRACE(isAfterAFailure);
        if (isAfterAFailure)
            backend.drop("user/get");
        else
            backend.fail("user/get", "no such user");
        socket.receive("invite", {{"state", "inviting"}, {"userId", "gone"}});
        advance(1);
        if (isAfterAFailure) {
            EXPECT_TRUE(driver.shows("onTapAcceptInvite"));
            backend.fail("user/get", "no such user");
            NetworkAPIManager::getTime({}, {});
        }
        // Waits for the popup to go, so the check also holds when it was open for a moment before
        // the refusal came.
        EXPECT_TRUE(advanceUntil([this] { return !driver.shows("onTapAcceptInvite"); }, 1));
    }
}

TEST_F(FriendsTest, ANewFriendShowsThoughTheirRecordDidNotLoad)
{
    setFriends({aFriend("ada")});
    launch();
    advance(5);
    // The record of the new friend can't be loaded, but the friends list can. Ben has to show from
    // that list, without waiting for his own record.
    backend.drop("user/get");
    setFriends({aFriend("ada"), aFriend("ben")});
    socket.receive("invite", {{"state", "friend"}, {"userId", "ben"}});
    advance(1);
    EXPECT_EQ(rows(), (QStringList{"Ada", "Ben"}));
}
