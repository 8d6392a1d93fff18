/*
 * Plays the lobby with real apps: friendship, chat, profiles, blocks, club tables and links. The
 * fixture starts Ada and Ben apart, and a test brings them together or adds a second device of
 * Ada's. What needs no tapping goes straight to the server under a player's account, and the apps
 * are then watched for the change. Elements that belong to a user or a table are found by its id,
 * a slash and their name.
 */
#include "party/Party.h"

namespace {

/// Two strangers, each in a channel of their own with the friends sheet up.
struct LobbyParty : testing::Test
{
    void SetUp() override
    {
        ada.launch({}, 2);
        ben.launch({}, 2);
        ASSERT_TRUE(party.forAll([](Player &player) { return player.waitForPlayers(1); }));
    }

    // Members are initialised in this order: the players need the party, and the ids need the
    // players.
    Party party;
    Player &ada = party.add();
    Player &ben = party.add();
    const QString adaId = ada.account.userId;
    const QString benId = ben.account.userId;
};

} // namespace

TEST_F(LobbyParty, TwoStrangersBecomeFriendsWriteMeetAndPart)
{
    ASSERT_TRUE(ada.type("searchUserField", "Ben"));
    ASSERT_TRUE(ada.tap(benId + "/addFriendButton"));
    ASSERT_TRUE(ben.wait("userInvite/fullName", "Ada"));
    ASSERT_TRUE(ben.tap("onTapAcceptInvite"));
    ASSERT_TRUE(ada.wait(benId + "/added"));
    ASSERT_TRUE(ada.type("searchUserField", ""));
    ASSERT_TRUE(ada.wait(benId + "/isOnlineText", "Online"));

    ASSERT_TRUE(ada.tap(benId + "/profilePhoto"));
    // No send button is tapped: the newline at the end sends the message.
    ASSERT_TRUE(ada.type("messageInputField", "Come over!\n"));
    ASSERT_TRUE(ben.wait(adaId + "/messageNotification", "1"));
    ASSERT_TRUE(ben.tap(adaId + "/profilePhoto"));
    ASSERT_TRUE(ben.wait("otherMessage", "Come over!"));
    ASSERT_TRUE(ben.tap("onTapCloseUserProfile"));
    ASSERT_TRUE(ben.tap(adaId + "/joinFriendButton"));
    ASSERT_TRUE(party.forAll([](Player &player) { return player.waitForPlayers(2); }));

    ASSERT_TRUE(ben.tap("profileButton"));
    ASSERT_TRUE(ben.tap("onTapShowEditProfileGroup"));
    ASSERT_TRUE(ben.tap("onTapProfilePhoto"));
    ASSERT_TRUE(ben.type("picturePath", ben.profile() + "/neutral.svg\n"));
    ASSERT_TRUE(ben.type("renameFullNameInputField", "Benedict"));
    ASSERT_TRUE(ben.tap("profileSaveButton"));
    ASSERT_TRUE(ben.wait("profileName", "Hi Benedict!"));
    // Asked as Ada, so it shows that the photo has reached the server and not just Ben's own
    // screen.
    EXPECT_NE(party.server.call(ada.account, "user/get", {{"userId", benId}})["data"]["urlPhoto"], "");
    ben.shot("real-own-profile");

    ASSERT_TRUE(ada.tap("onTapEnableBlockAndRemoveUserPage"));
    ASSERT_TRUE(ada.tap("onTapBlockUser"));
    ASSERT_TRUE(ada.waitGone(benId));
    for (const QString &button : {QString("friendsList/close"), QString("profileButton"),
                                  QString("onTapShowBlocksScrollView"), benId + "/unblockButton"})
        ASSERT_TRUE(ada.tap(button));
    // The server may hear of the last tap a little later, so the list of blocks is asked for until
    // it is empty.
    EXPECT_TRUE(waitUntil([this] { return party.server.call(ada.account, "blocks/get")["data"]["users"].empty(); }));
}

TEST_F(LobbyParty, TwoDevicesOfOneAccountShowWhatTheOtherDid)
{
    Player &adasPhone = party.addDevice(ada);
    adasPhone.launch({}, 2);
    ASSERT_TRUE(adasPhone.waitForPlayers(1));
    // The invitation goes to the server without Ben's app, as only Ada's two devices are watched
    // here.
    party.server.call(ben.account, "friend/invite", {{"invitedUserId", adaId}});
    ASSERT_TRUE(ada.wait("userInvite/fullName", "Ben"));
    ASSERT_TRUE(adasPhone.wait("userInvite/fullName", "Ben"));
    ASSERT_TRUE(adasPhone.tap("onTapAcceptInvite"));
    // Accepted on the phone, the invitation must also go from the device that did nothing.
    ASSERT_TRUE(ada.waitGone("userInvite"));

    for (Player *device : {&ada, &adasPhone})
        ASSERT_TRUE(device->tap(benId + "/profilePhoto"));
    ASSERT_TRUE(adasPhone.type("messageInputField", "Sent from my phone\n"));
    // The first device shows it as Ada's own, though it was typed on the other; what a friend
    // writes is an otherMessage.
    ASSERT_TRUE(ada.wait("ownMessage", "Sent from my phone"));
}

TEST_F(LobbyParty, TheyMeetAtAClubTable)
{
    for (Player &player : party.players)
        ASSERT_TRUE(player.type("codeInputField", "Vorenta\n"));
    const Json tables = party.server.call(ada.account, "channels/get/", {{"channelFilter", "vorenta"}});
    ASSERT_TRUE(party.allShow("tableScrollViewPreviewsContainer/onTapJoinTable"));
    // Both go to the first table listed, by its id, so they can't end up at different ones.
    const QString table = tables["data"]["channels"][0]["channelId"].get<QString>();

    ASSERT_TRUE(ada.tap(table + "/onTapJoinTable"));
    // Ben sees Ada's seat taken from outside, before he sits down himself.
    ASSERT_TRUE(ben.wait(table + "/seat0/member"));
    ben.shot("real-club");
    ASSERT_TRUE(ben.tap(table + "/onTapJoinTable"));
    ASSERT_TRUE(party.forAll([](Player &player) { return player.waitForPlayers(2); }));
    EXPECT_TRUE(party.pick("whisper_challenge_korea"));
}

TEST_F(LobbyParty, ALinkFromTheDesktopReachesTheRunningApp)
{
    const QString link = "zib://join?c=" + ada.channelId();
    // A second process with Ben's profile hands the link to his running app and exits. The call
    // waits for that exit, so a process that stayed open as another app would hold up the test
    // here.
    EXPECT_EQ(QProcess::execute(programPath("zib"), {"--profile", ben.profile(), link}), 0);
    EXPECT_TRUE(ada.waitForPlayers(2));
}

TEST_F(LobbyParty, ANewcomerByLinkSeesTheTablesName)
{
    ASSERT_TRUE(ada.type("codeInputField", "Vorenta\n"));
    ASSERT_TRUE(ada.wait("tableScrollViewPreviewsContainer/onTapJoinTable"));
    const Json table
        = party.server.call(ada.account, "channels/get/", {{"channelFilter", "vorenta"}})["data"]["channels"][0];
    const QString tableId = table["channelId"].get<QString>();
    const QString name = table["channelName"].get<QString>();
    ASSERT_TRUE(ada.tap(tableId + "/onTapJoinTable"));
    ASSERT_TRUE(ada.wait("roomTitleText", name));

    // Ben is in no club: all he has is the link.
    EXPECT_EQ(QProcess::execute(programPath("zib"), {"--profile", ben.profile(), "zib://join?c=" + tableId}), 0);
    ASSERT_TRUE(party.forAll([](Player &player) { return player.waitForPlayers(2); }));
    EXPECT_TRUE(ben.wait("roomTitleText", name));
    ben.shot("real-link-to-table");
}

TEST_F(LobbyParty, TheOtherDeviceFollowsABlockAnUnblockAndARenameWhileItsSheetsAreOpen)
{
    Player &adasPhone = party.addDevice(ada);
    adasPhone.launch({}, 2);
    ASSERT_TRUE(adasPhone.waitForPlayers(1));
    // The friends sheet is up after launch and is closed to get at the profile.
    for (const QString &button : {QString("friendsList/close"), QString("profileButton")})
        ASSERT_TRUE(adasPhone.tap(button));
    // The old name has to be up first, or the waits below could not show a change.
    ASSERT_TRUE(adasPhone.wait("profileName", "Hi Ada!"));

    // The laptop renames her while the phone shows her profile.
    party.server.call(ada.account, "user/set", {{"name", "Adaline"}, {"username", "adaline"}});
    // Nothing is tapped on the phone between the call and the new name, and the wait is short, so
    // the open sheet has to update by itself.
    EXPECT_TRUE(adasPhone.wait("profileName", "Hi Adaline!", 2));
    EXPECT_TRUE(adasPhone.wait("profileUsername", "@adaline", 2));

    // The laptop blocks Ben, then unblocks him, while the phone shows whom she has blocked.
    ASSERT_TRUE(adasPhone.tap("onTapShowBlocksScrollView"));
    party.server.call(ada.account, "block/add", {{"blockUserId", benId}});
    EXPECT_TRUE(adasPhone.wait(benId + "/unblockButton", {}, 2));
    party.server.call(ada.account, "block/remove", {{"blockUserId", benId}});
    EXPECT_TRUE(adasPhone.waitGone(benId + "/unblockButton", 2));
}

TEST_F(LobbyParty, AFriendsNewNameShowsAtOnceInTheFriendsListAndTheOpenChat)
{
    party.server.makeFriends(ada.account, ben.account);
    ASSERT_TRUE(ben.wait(adaId + "/fullName", "Ada"));
    ASSERT_TRUE(ben.tap(adaId + "/profilePhoto"));
    ASSERT_TRUE(ben.wait("friendProfile/fullName", "Ada"));

    party.server.call(ada.account, "user/set", {{"name", "Adaline"}, {"username", "adaline"}});
    EXPECT_TRUE(ben.wait("friendProfile/fullName", "Adaline", 2));
    EXPECT_TRUE(ben.wait("friendProfile/username", "@adaline", 2));
    // The rename came while the chat was open; closing it shows whether the row in the list
    // followed as well.
    ASSERT_TRUE(ben.tap("onTapCloseUserProfile"));
    EXPECT_TRUE(ben.wait(adaId + "/fullName", "Adaline", 2));
}
