/*
 * Checks the tiles as they are drawn, by the rectangles, pixels and texts of the window, next to
 * the slots kept by PlayerLayoutsController. Tiles are found by uid, and a sign on one by a path
 * such as "3/micMuted". Tests that need a further item pass its QML to enterRoom. Several tests
 * set the hold of a game on the layout, which separates being in the room from having a slot.
 */
#include "support/room/RoomTest.h"

class TilesTest : public RoomTest
{
protected:
    /// What the window shows beside the face of that item's player, inside the blur on either side of a narrow picture.
    QColor colourAt(const QString &name)
    {
        const QRectF rect = driver.rect(name);
        const QImage picture = window.grabWindow();
        // A fifth of the way in and at half height: an item at x 375 with a width of 375 is
        // sampled at x 450.
        const QPointF point(rect.left() + rect.width() / 5, rect.center().y());
        // The grab can have more pixels than the canvas has units. At twice the width, x 450
        // becomes pixel 900; y uses the same factor, so the scale has to be uniform.
        return picture.pixelColor((point * picture.width() / Window::canvasSize.width()).toPoint());
    }
};

TEST_F(TilesTest, TilesFollowTheLayoutsUpToSix)
{
    constexpr double W = 750, H = 1334, w = W / 2, half = H / 2, third = H / 3;
    // The outer index is the number of players less one and the inner one the slot, where slot 0
    // is this player. With five, slot 0 takes the whole bottom third and the others share the four
    // places above.
    const QList<QList<QRectF>> layouts{
        {{0, 0, W, H}},
        {{0, half, W, half}, {0, 0, W, half}},
        {{0, half, W, half}, {0, 0, w, half}, {w, 0, w, half}},
        {{w, half, w, half}, {0, half, w, half}, {w, 0, w, half}, {0, 0, w, half}},
        {{0, 2 * third, W, third}, {0, 0, w, third}, {w, 0, w, third}, {0, third, w, third}, {w, third, w, third}},
        {{w, 2 * third, w, third},
         {0, 0, w, third},
         {w, 0, w, third},
         {0, third, w, third},
         {w, third, w, third},
         {0, 2 * third, w, third}},
    };
    const auto expectLayout = [&](const QStringList &uids) {
        frames();
        for (int slot = 0; slot < uids.size(); ++slot) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " of " << uids.size());
            // Both sides are rounded, since a third of 1334 is not a whole number.
            EXPECT_EQ(driver.rect(uids[slot]).toRect(), layouts[uids.size() - 1][slot].toRect());
            if (slot > 0) {
                EXPECT_EQ(colourAt(uids[slot]).name(), colourOf(uids[slot]).name());
            }
        }
    };

    enterRoom();
    QStringList uids{selfuid};
    expectLayout(uids);
    // The uids come in falling order, so a layout sorted by uid would differ from one in order of
    // arrival.
    for (const char *uid : {"5", "4", "3", "2", "1"}) {
        addPlayer(uid);
        // The += extends the list and returns it, so the check sees the newcomer and the next
        // round builds on it.
        expectLayout(uids += uid);
    }
    // Those behind the leaver move up a slot, and the newcomer goes to the end instead of into the
    // gap.
    dropPlayer("4");
    addPlayer("6");
    expectLayout({selfuid, "5", "3", "2", "1", "6"});
}

TEST_F(TilesTest, AGameHoldsTheLayoutAndShowsPlayersWhereItLikes)
{
    enterRoom(R"(PlayerVideo { objectName: "stage"; uid: "3"; width: 200; height: 300; radius: 30 })");
    addPlayer("2");
    PlayerLayoutsController *layouts = PlayerLayoutsController::instance();
    layouts->setIsHeldByGame(true);
    addPlayer("3");
    // While the layout is held, player 3 gets no slot, yet its video already shows in the game's
    // own item.
    EXPECT_EQ(layouts->uidsBySlot(), QStringList({selfuid, "2"}));
    EXPECT_EQ(colourAt("stage").name(), colourOf("3").name());

    room()->setIsGameLoading(true);
    // During loading even an explicit call to arrange must leave the two slots as they are; the
    // third appears after loading has ended.
    layouts->arrangeSelfieStreams(true);
    EXPECT_EQ(layouts->uidsBySlot().size(), 2);
    room()->setIsGameLoading(false);
    room()->enablePushFrames();
    advance(1.2);
    EXPECT_EQ(layouts->uidsBySlot().size(), 3);

    dropPlayer("3");
    frames();
    // The item must not keep the last picture of a player who has gone.
    EXPECT_NE(colourAt("stage").name(), colourOf("3").name());
    room()->leaveChannel(false);
    EXPECT_EQ(layouts->uidsBySlot(), QStringList{selfuid});
}

TEST_F(TilesTest, TheMicrophoneButtonMutesAndSaysSo)
{
    enterRoom("MicrophoneButton {}");
    tap("microphone");
    EXPECT_TRUE(channel.isAudioMuted);
    EXPECT_EQ(socket.last("playerState"),
              Json({{"state", "muteMic"},
                    {"isMutedByPlayer", true},
                    {"uid", selfuid},
                    {"userId", "me"},
                    {"channelId", home}}));
    frames(2);
    EXPECT_FALSE(driver.shows("micMuted"));

    // A game's silence closes the microphone whatever the player chooses, and opens none that the player closed.
    AudioController *audio = AudioController::instance();
    audio->silence(true);
    tap("microphone");
    EXPECT_TRUE(channel.isAudioMuted);
    // The label follows the player's own choice and not the state of the channel: the tap opened
    // the microphone, so it offers Mute, while the silence still keeps the channel muted.
    EXPECT_EQ(driver.text("microphone"), "Mute");
    audio->silence(false);
    EXPECT_FALSE(channel.isAudioMuted);
    tap("microphone");
    audio->silence(true);
    audio->silence(false);
    EXPECT_TRUE(channel.isAudioMuted);
    EXPECT_EQ(driver.text("microphone"), "Unmute");
    EXPECT_EQ(socket.last("playerState")["state"], "muteMic");
}

TEST_F(TilesTest, TheMicrophoneIsAsThePlayerLeftItWhenTheAppStarts)
{
    enterRoom("MicrophoneButton {}");
    for (const bool isMuted : {true, false}) {
        if (isMuted)
            tap("microphone");
        // The app starts again.
        scenes.unloadAll();
        frames(2);
        // Set to the opposite of what is expected, so that a value left over from the previous run
        // cannot pass for a restored one.
        channel.isAudioMuted = !isMuted;
        enterRoom("MicrophoneButton {}");
        EXPECT_EQ(channel.isAudioMuted, isMuted);
        EXPECT_EQ(driver.text("microphone"), isMuted ? "Unmute" : "Mute");
        // Undoes the mute, so that the second round restarts with an open microphone.
        if (isMuted)
            tap("microphone");
    }
}

TEST_F(TilesTest, SignsAndButtonsStayWithTheirPlayer)
{
    // The room view is given a small button that shows its userId, which lets the test read whose
    // button sits on which tile.
    enterRoom(R"(import Zib.Ui
        Component { id: add; PillButton { property string userId; text: userId; small: true } }
        Component.onCompleted: roomView.addFriendButton = add)");
    for (const char *uid : {"2", "3", "4", "5"})
        addPlayer(uid);
    receiveFrom("3", "playerState", {{"state", "muteMic"}});
    room()->showAddFriendShortcutButton("3", "stranger");
    // This moves player 3 into another slot and player 4 into the one that 3 had. A sign tied to
    // the slot would now appear on player 4.
    dropPlayer("2");
    channel.addUser(6);
    channel.addUser(7);
    receiveFrom("7", "playerState", {{"state", "muteMic"}});
    advance(0.5);
    shot("room-signs");
    EXPECT_TRUE(driver.shows("3/micMuted"));
    EXPECT_EQ(driver.text("3/addFriendPlayerWindow"), "stranger");
    EXPECT_FALSE(driver.shows("4/micMuted") || driver.shows("4/addFriendPlayerWindow"));

    // During a game no sign comes, but one that is no longer true goes.
    PlayerLayoutsController::instance()->setIsHeldByGame(true);
    receiveFrom("4", "playerState", {{"state", "muteMic"}});
    receiveFrom("3", "playerState", {{"state", "enableMic"}});
    EXPECT_FALSE(driver.shows("3/micMuted") || driver.shows("4/micMuted"));
    AudioController::instance()->disableAllMicIcons();
    EXPECT_FALSE(driver.shows("micMuted"));
}
