/*
 * Runs the demo lobby from typing a channel name to leaving again, and checks how a camera is
 * chosen. SetUp loads the lobby scene without entering a room, so a test that needs a channel
 * calls join first.
 */
#include "room/devtools/QuilloLobby.h"
#include "room/devtools/WebCamUtils.h"
#include "support/room/RoomTest.h"

using testing::ElementsAre;

namespace {

class DevTools : public RoomTest
{
protected:
    void SetUp() override { scenes.load("QuilloLobby"); }

    void join(const QString &name)
    {
        frames(2);
        type("ChannelName", name);
        shot("demo-lobby");
        tap("JoinButton");
        // The join has gone through once the leave button can be tapped. A failure here ends this
        // helper, not the test that called it.
        ASSERT_TRUE(advanceUntil([this] { return bool(driver.canTap("LeaveButton")); }));
    }
};

} // namespace

TEST_F(DevTools, TheDemoLobbyJoinsByNameWithoutAnAccountAndCanDoSoAgain)
{
    // With nothing granted, the join itself has to ask, first for the camera and then for the
    // microphone.
    phone.permissions.granted.clear();
    join("first");
    channel.addUser(2);
    advance(1);
    EXPECT_TRUE(driver.shows("2"));
    EXPECT_GT(channel.frameCount, 0);
    EXPECT_THAT(phone.permissions.granted, ElementsAre(Permission::Camera, Permission::Microphone));
    shot("demo-room");

    for (const bool hasFocus : {false, true}) {
        application.setFocus(hasFocus);
        EXPECT_EQ(channel.isVideoEnabled, hasFocus);
    }

    tap("LeaveButton");
    EXPECT_FALSE(channel.hasEngine);
    join("second");
    EXPECT_THAT(channel.joins, ElementsAre("first", "second"));
}

TEST_F(DevTools, ADraggedElementFollowsThePointer)
{
    join("first");
    const QPointF start = driver.rect("LeaveButton").center();
    drag("LeaveButton", {-150, -600});
    advance(0.5);
    EXPECT_LT((driver.rect("LeaveButton").center() - start - QPointF(-150, -600)).manhattanLength(), 6);
    // Releasing the button after a drag must not count as a tap, which would leave the channel.
    EXPECT_TRUE(channel.hasEngine);
}

TEST_F(DevTools, FindsTheFirstFrontCameraOrElseTheLast)
{
    const QList<std::pair<QList<CameraInfo>, QString>> cases{
        {{{"back", false, {}}, {"front", true, {}}, {"other front", true, {}}}, "front"},
        {{{"back", false, {}}, {"wide", false, {}}}, "wide"},
        {{}, ""},
    };
    for (const auto &[plugged, name] : cases) {
        camera.plugged = plugged;
        EXPECT_EQ(WebCamUtils::FindCameraName(), name);
    }
}
