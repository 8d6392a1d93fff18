/*
 * Drives the push, analytics and developer probe code against the scripted backend and device
 * services that CoreTest provides, then checks what was sent, recorded or logged. Replies are
 * queued before the call that needs them, and a test that wants the reply delivered must let
 * frames or time pass first. What happens before that step is itself under test, as when push is
 * switched off with its registration still under way.
 */
#include "core/config/Settings.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/PushNotification.h"
#include "support/TestLog.h"
#include "support/core/CoreTest.h"

class PushTest : public CoreTest
{
protected:
    PushTest() { backend.reply("notification/add", {{"arn", "arn1"}}); }

    PushNotification &push = *PushNotification::instance();
};

TEST_F(PushTest, RegistersAndGivesTheRegistrationBack)
{
    application.platform = Application::Platform::Android;
    push.RegisterDevice();
    frames();
    EXPECT_EQ(backend.lastBody("notification/add"), Json({{"type", "android"}, {"token", "device-token"}}));
    EXPECT_TRUE(Settings::getIsPushInit());
    EXPECT_EQ(backend.count("notification/remove"), 0);

    // The arn sent here comes from the add reply, so the frames above must run first for it to be
    // known.
    push.UnregisterDevice();
    EXPECT_EQ(backend.lastBody("notification/remove"), Json({{"arn", "arn1"}}));
    EXPECT_FALSE(Settings::getIsPushInit() || notifications.isRegistered);
}

TEST_F(PushTest, SendsNoEmptyTokenAndStillSwitchesOff)
{
    notifications.deviceToken.clear();
    push.RegisterDevice();
    // Nothing was registered, so there is no arn to give back: the switch must still go off,
    // without a request.
    push.UnregisterDevice();
    EXPECT_TRUE(backend.requests().isEmpty());
    EXPECT_FALSE(Settings::getIsPushInit());
}

TEST_F(PushTest, GivesBackARegistrationThatArrivesAfterTheSwitchOff)
{
    push.RegisterDevice();
    // No frame runs between the two calls, so the arn is still unknown here. The remove can only
    // go out once the add reply brings it.
    push.UnregisterDevice();
    frames();
    EXPECT_EQ(backend.lastBody("notification/remove"), Json({{"arn", "arn1"}}));
}

using AnalyticsTest = CoreTest;

TEST_F(AnalyticsTest, ReportsToBothSinksUnlessASwitchForbids)
{
    signIn();
    AnalyticsManager::tapButton("onTapLogIn");
    AnalyticsManager::sendGameSession("Draw", 90);
    EXPECT_EQ(analytics.lastProperties["tap_onTapLogIn"], Json({{"userId", "me"}}));
    EXPECT_EQ(analytics.lastProperties["gameSession"], Json({{"game", "Draw"}, {"sessionTime", 90}}));

    // Each pass leaves one reason to stay silent: first analytics is on but debug is on too, then
    // debug is off but analytics is off as well.
    for (const bool isDebug : {true, false}) {
        redeploy([isDebug](auto &deployment) { deployment.IS_ANALYTICS = deployment.IS_DEBUG = isDebug; });
        AnalyticsManager::sendAppSession(1);
        AnalyticsManager::setUserProperty("age", "20");
    }
    // Only the two events from before the loop remain, in the order sent, and both sinks hold the
    // same list.
    EXPECT_EQ(analytics.events, QStringList({"tap_onTapLogIn", "gameSession"}));
    EXPECT_EQ(analytics.engineEvents, analytics.events);
    EXPECT_TRUE(analytics.isStarted && analytics.userProperties.isEmpty());
}

using DeveloperToolsTest = CoreTest;

TEST_F(DeveloperToolsTest, TheProbeLogsTheRooms)
{
    backend.reply("room/get", {{"roomId", "test"}, {"roomName", "Lounge"}});
    load("import Zib.Core\nItem { Test {} }");
    advance(1.1);
    EXPECT_EQ(backend.count("rooms/get"), 1);
    // The expected text stops before the closing brace, so the logged room may carry further
    // fields.
    EXPECT_TRUE(TestLog::text().contains(R"([Test] room: {"roomId":"test","roomName":"Lounge")"));
}
