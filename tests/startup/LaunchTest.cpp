/*
 * Takes the app from launch to the lobby, or to the page that stops it, with a scripted backend,
 * fake phone services and a clock moved by hand. A start checks the version, restores the saved
 * session, asks for what is missing and then hands over to the lobby. The later tests go the other
 * way, from a signed-in app back to the first page. What the app asks of its surroundings is
 * recorded in order in the list of host calls, which many tests compare as a whole.
 */
#include "startup/launch/Launch.h"

#include "core/config/Settings.h"
#include "startup/StartupTest.h"
#include "startup/splash/SplashScreenController.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class LaunchTest : public StartupTest
{
protected:
    /// As an earlier run leaves the device.
    void saveSession()
    {
        // Session, permissions and a complete profile together let a start run through without a
        // tap. Tests call this first and then take one part back, such as a permission or the
        // name.
        Settings::saveUserSession(me());
        QuilloAuth::setIsTriplePanelShown(true);
        phone.permissions.grantAll();
        backend.reply("user/get", {{"userId", "me"}, {"username", "me"}, {"name", "Me Myself"}, {"age", 31}});
    }

    bool reachesLobby(double seconds = 1)
    {
        return advanceUntil([this] { return hosts.isLobbyShown; }, seconds);
    }
};

TEST(Version, DottedNumbersCompareAsNumbersAndTheRestAsText)
{
    // 1.10.0 is newer than 1.9.0 because 10 is more than 9, though as text it would sort first. A
    // missing part does not make 1.0.0 newer than 1.0, an empty version is never newer, and 1.0b
    // against 1.0a is decided by the letters.
    const std::tuple<const char *, const char *, bool> cases[] = {
        {"1.10.0", "1.9.0", true}, {"1.9.0", "1.10.0", false}, {"1.9.1", "1.9.0", true}, {"1.9.0", "1.9.0", false},
        {"1.0.0", "1.0", false},   {"2.0", "10.0", false},     {"", "1.0.0", false},     {"1.0b", "1.0a", true},
    };
    for (const auto &[backend, build, isNewer] : cases)
        EXPECT_EQ(Launch::isNewerVersion(backend, build), isNewer) << backend << " against " << build;
}

TEST_F(LaunchTest, AnOldBuildStopsAtTheUpdateScreen)
{
    saveSession();
    redeploy([](auto &deployment) { deployment.URL_WEBSITE = "https://zib.example.org"; });
    backend.reply("config/get", {{"appVersion", "1.10.0"}});
    launch();
    shot("splash");
    advance(5);

    EXPECT_TRUE(canTap("updateVersionWarningGroup/goToPlayZibWebsite"));
    EXPECT_TRUE(auth().checkedVersion);
    // A valid session is saved, yet no user is asked for: the version check comes first and holds
    // everything behind it.
    EXPECT_EQ(backend.count("user/get"), 0);
    shot("update");
}

TEST_F(LaunchTest, ASavedSessionIsHandedOverStepByStep)
{
    saveSession();
    Settings::setIsPushInit(true);
    // A failed version check must not keep anyone out, so the start goes on to the lobby.
    backend.fail("config/get");
    backend.reply(
        "invites/get",
        {{"users",
          {{{"userId", "a"}, {"username", ""}, {"name", ""}}, {{"userId", "b"}, {"username", ""}, {"name", ""}}}}});
    launch();

    ASSERT_TRUE(reachesLobby());
    // The lobby is shown before the heavier steps begin. The profile and the engine follow within
    // a second, and the camera and the rooms shortly after, so this list grows from check to
    // check.
    EXPECT_THAT(hosts.calls, ElementsAre("loadSplash"));
    advance(1);
    EXPECT_THAT(hosts.calls, ElementsAre("loadSplash", "fillInProfile", "loadEngine"));
    EXPECT_EQ(driver.text("progressStatusText"), "Wait. Wait.");
    advance(0.2);
    // Skips the three calls that were already compared above.
    EXPECT_THAT(hosts.calls.mid(3), ElementsAre("joinSelfieCam", "initRooms"));
    EXPECT_EQ(SplashScreenController::instance()->progressStatusText(), "Starting up");

    EXPECT_TRUE(auth().isAuthenticated && auth().loadedUser);
    EXPECT_EQ(AuthenticationManager::user().session, "my-session");
    EXPECT_EQ(hosts.invites, 2);
    EXPECT_TRUE(notifications.isRegistered);
    EXPECT_EQ(analytics.userProperties["age"], "31");
    EXPECT_THAT(deepLinks.metadata.values(), ElementsAre("device1", "me"));

    advance(1.5);
    EXPECT_EQ(driver.screen(), Json::array()) << "something still covers the lobby";
}

TEST_F(LaunchTest, ARestoreWithNoUsableReplyWarnsAndTriesAgainLessAndLessOften)
{
    saveSession();
    backend.drop("user/get");
    launch();
    frames(3);
    // The warning must stay for the full seven seconds, which include the second attempt at 3 s,
    // so a repeat alone does not clear it.
    EXPECT_FALSE(advanceUntil([this] { return !watchdog.internetWarning(); }, 7));
    EXPECT_EQ(watchdog.warningText(), "No internet connection");

    // A backend that answers, but badly, is not a lost connection.
    for (const auto &script : std::initializer_list<std::function<void()>>{
             [this] { backend.respond("user/get", {.status = 502, .body = "<html>Bad gateway</html>"}); },
             [this] { backend.fail("user/get", "the database failed"); }}) {
        script();
        // Noted after the reply is changed, so the wait ends with an attempt that got the new
        // reply. The gaps between attempts double, 3, 6 and 12 seconds, and 14.5 covers the
        // longest of them.
        const int asked = backend.count("user/get");
        ASSERT_TRUE(advanceUntil([&] { return backend.count("user/get") > asked; }, 14.5));
        frames(2);
        EXPECT_TRUE(watchdog.internetWarning());
        EXPECT_EQ(watchdog.warningText(), "Zib is having trouble. Trying again…");
    }
    EXPECT_EQ(backend.count("user/get"), 4); // at 0, 3, 9 and 21 s
    EXPECT_TRUE(driver.shows("splashScreenBG"));

    // Nor is a success that holds no user: the player is not sent to sign in.
    backend.respond("user/get", {.status = 200, .body = R"({"r": "s"})"});
    ASSERT_TRUE(advanceUntil([&] { return backend.count("user/get") == 5; }, 23.5));
    advance(2);
    EXPECT_TRUE(driver.shows("splashScreenBG"));
    EXPECT_FALSE(canTap("onTapRegularLogin"));
    EXPECT_TRUE(watchdog.internetWarning());

    backend.reply("user/get", me().getDictionary());
    EXPECT_TRUE(reachesLobby(24));
    EXPECT_FALSE(watchdog.internetWarning());
}

TEST_F(LaunchTest, ARefusedSessionOrAnUnfinishedProfileLeadsToSignIn)
{
    // The empty string stands for no refusal: the backend then returns a user without a name. That
    // is the one round in which a user counts as loaded, as the last check shows.
    for (const QString refusal : {"not signed in", "no such user", ""}) {
        // Saved anew in each round, so that none depends on what the round before left on the
        // device.
        saveSession();
        if (refusal.isEmpty())
            backend.reply("user/get", {{"userId", "me"}, {"username", "me"}, {"name", ""}});
        else
            backend.fail("user/get", refusal);
        launch();
        passSplash();

        EXPECT_TRUE(canTap("onTapRegularSignUp")) << refusal;
        EXPECT_FALSE(watchdog.internetWarning());
        EXPECT_EQ(auth().loadedUser, refusal.isEmpty());
    }
}

TEST_F(LaunchTest, TheOnboardingShowsUntilItIsClosed)
{
    launch();
    ASSERT_TRUE(advanceUntil([this] { return driver.shows("circleTransition"); }));
    advance(0.3);
    shot("circle");
    passSplash();
    shot("onboarding-1");
    EXPECT_FALSE(driver.shows("authView"));
    drag("onboardingPager", {-200, 0});
    settle();
    shot("onboarding-2");
    tapAndSettle("nextButton");
    shot("onboarding-3");
    EXPECT_EQ(driver.text("closeOnboarding"), "Let’s go");
    tap("closeOnboarding");
    shot("welcome");

    // The second launch must skip the onboarding, as it was closed, and go straight to the first
    // page.
    launch();
    passSplash();
    drag("authView", {-300, 0});
    settle();
    EXPECT_TRUE(canTap("onTapRegularSignUp")) << "neither the onboarding nor a swipe may take the first page away";
}

TEST_F(LaunchTest, NothingStartsBeforeBothPermissionsAreGiven)
{
    saveSession();
    phone.permissions.granted = {};
    phone.permissions.refused = {Permission::Microphone};
    launch();
    passSplash();
    shot("permissions");
    EXPECT_THAT(phone.permissions.requests, testing::IsEmpty());

    tapAndSettle("onTapCameraAndMicrophonePermission");
    // The microphone is asked for first, and its refusal ends the round: the camera is not asked
    // for yet.
    EXPECT_THAT(phone.permissions.requests, ElementsAre(Permission::Microphone));
    EXPECT_FALSE(canTap("nextButton"));

    // Granted in the system's settings.
    phone.permissions.granted.insert(Permission::Microphone);
    tapAndSettle("onTapNotifcationPermissions");
    // The list adds up over the test. The microphone, granted meanwhile, is not asked for again,
    // so only the camera is new.
    EXPECT_THAT(phone.permissions.requests, ElementsAre(Permission::Microphone, Permission::Camera));
    EXPECT_TRUE(notifications.isRegistered);
    shot("permissions-granted");

    // Taken away after the page has shown it as granted, so the button must check the permissions
    // at the tap and not rely on what the page knew.
    phone.permissions.granted.erase(Permission::Camera);
    tapAndSettle("nextButton");
    EXPECT_FALSE(auth().isAuthenticated);
    EXPECT_THAT(hosts.calls, testing::IsEmpty());

    // The refused start runs through the splash once more; with both permissions back, the same
    // button then signs in.
    ASSERT_TRUE(advanceUntil([this] { return driver.shows("circleTransition"); }));
    phone.permissions.grantAll();
    passSplash();
    tap("nextButton");
    EXPECT_TRUE(auth().isAuthenticated);
}

TEST_F(LaunchTest, SigningOutLeavesTheRoomAndReturnsToTheFirstPage)
{
    saveSession();
    launch();
    advance(3);
    signIn("home");
    hosts.calls.clear();
    // Whoever comes back signed in never sees the sign-in pages, and waits for none of them to be made.
    EXPECT_EQ(auth().property("uiScreenPager").value<QObject *>(), nullptr);

    auth().onTapSignOut();
    EXPECT_THAT(hosts.calls, ElementsAre("turnSplashScreenInactive", "leaveToSignOut", "resetToolbarToDefault"));
    EXPECT_FALSE(auth().isAuthenticated || hosts.isLobbyShown);
    EXPECT_EQ(secrets.read(), "");
    advance(1);
    // Sign-out erases the session at once, but the socket is still open a second later and closes
    // within the next two frames.
    EXPECT_TRUE(socket.isOpen());
    frames(2);
    EXPECT_FALSE(socket.isOpen());
    // A late refusal of the session signed out is no session ended elsewhere.
    backend.fail("friends/get", "not signed in");
    NetworkAPIManager::getFriends({});
    passSplash();
    EXPECT_TRUE(canTap("onTapRegularLogin"));
    EXPECT_FALSE(driver.shows("sessionEndedNotice"));
}

/// Each way the backend tells a device that its session has ended: the socket closed as that session's, its handshake
/// refused, or a request refused.
class SessionEndTest : public LaunchTest, public testing::WithParamInterface<int>
{
};

TEST_P(SessionEndTest, ASessionEndedOnTheBackendLeavesTheCallAndSaysWhy)
{
    saveSession();
    launch();
    advance(3);
    signIn("table");
    // A backend that stops is no end of the session.
    socket.closeFromServer(1001);
    ASSERT_TRUE(advanceUntil([&] { return socket.isOpen(); }, 1));
    advance(2);
    hosts.calls.clear();

    switch (GetParam()) {
    case 0:
        socket.closeFromServer(4001);
        break;
    case 1:
        // Set before the close, so that the attempt to reconnect is not accepted and can be
        // refused with 403.
        socket.acceptsConnects = false;
        socket.closeFromServer(1001);
        socket.fail(403);
        break;
    default:
        backend.fail("friends/get", "not signed in");
        NetworkAPIManager::getFriends({});
    }
    frames(2);
    // The same three calls as for a sign-out by hand; what differs is the notice on the first
    // page.
    EXPECT_THAT(hosts.calls, ElementsAre("turnSplashScreenInactive", "leaveToSignOut", "resetToolbarToDefault"));
    EXPECT_FALSE(auth().isAuthenticated);
    EXPECT_EQ(secrets.read(), "");
    passSplash();
    EXPECT_TRUE(canTap("onTapRegularLogin"));
    EXPECT_TRUE(driver.shows("sessionEndedNotice"));
    shot("session-ended");

    // Nothing tries the ended session again, and nothing says that the backend is in trouble.
    const int sockets = socket.connectCount();
    advance(60);
    EXPECT_EQ(socket.connectCount(), sockets);
    EXPECT_FALSE(watchdog.internetWarning());
}

INSTANTIATE_TEST_SUITE_P(Ends, SessionEndTest, testing::Values(0, 1, 2));

TEST_F(LaunchTest, EachStayInTheForegroundIsReported)
{
    launch();
    advance(2);
    application.setFocus(false);
    // Losing the focus ends a stay: two seconds since launch are reported at once.
    EXPECT_EQ(analytics.lastProperties["appSession"]["sessionTime"], 2);
    advance(5);
    application.setFocus(true);
    advance(1);
    application.onQuit.raise();
    // The five seconds in the background belong to no stay, and the count began anew with the
    // focus, so quitting reports 1 and not 8.
    EXPECT_EQ(analytics.lastProperties["appSession"]["sessionTime"], 1);

    // A second quit, 600,000 seconds later, finds no stay open and adds no report: the two are
    // those from above.
    Clock::instance()->advance(Clock::fromSeconds(600'000));
    application.onQuit.raise();
    EXPECT_EQ(analytics.events.count("appSession"), 2);
    EXPECT_THAT(analytics.events, Contains("initApp"));
}

} // namespace
