/*
 * Checks how the app keeps its socket to the backend: the handshake, the channel it announces,
 * pings, reconnects, growing waits, and the warning shown while the backend is out. The fake
 * socket and backend can refuse, drop, hold or hang, and simulated time moves only when a test
 * advances it, so limits can be tested from both sides. NetworkAPIManager is the way in, while the
 * watchdog joins what the socket and the plain requests reveal into one warning. Time bounds here
 * lean on each other: the ping interval, the watch's limit and the backoff waits all shape the
 * numbers.
 */
#include "Outcome.h"
#include "core/auth/AuthenticationManager.h"
#include "core/net/SocketConnection.h"
#include "core/util/TimeUtil.h"
#include "support/TestLog.h"
#include "support/core/CoreTest.h"

using Api = NetworkAPIManager;

class SocketTest : public CoreTest
{
protected:
    // Holds a user without connecting, so a test can decide itself what opens the first socket.
    SocketTest() { holdUser(me()); }

    QString announcedChannel() const
    {
        // The fallback text keeps a missing announcement apart from an empty channel, which is a
        // valid one.
        return Parser::getString(socket.last("update"), "channelId", "never announced");
    }
};

TEST_F(SocketTest, ProvesItsSessionAndAnnouncesTheLatestChannelWhenItOpens)
{
    // With no socket open, this event only starts the connect. The event itself is not queued: the
    // single frame sent later is the channel update.
    Api::sendEvent("game", {{"state", "lost"}});
    Api::updateChannel("first", "");
    // A connect is already under way, so neither a second socket nor this channel may come of it.
    Api::connect("ignored while connecting", false);
    frames();
    EXPECT_EQ(socket.connectCount(), 1);
    EXPECT_EQ(socket.handshakeHeaders()["Cookie"], "userId=me;session=my-session");
    ASSERT_EQ(socket.allSent().size(), 1);
    // An empty room is left out of the frame, where the update below with a room includes roomId.
    EXPECT_EQ(socket.allSent()[0].stringify(), R"({"action":"update","data":{"channelId":"first","userId":"me"}})");

    Api::updateChannel("second", "room");
    // Once the socket is open the update goes out at once, with no frame run in between.
    EXPECT_EQ(socket.last("update"), Json({{"channelId", "second"}, {"userId", "me"}, {"roomId", "room"}}));
}

TEST_F(SocketTest, RaisesTheEventThatEachActionNames)
{
    signIn();
    auto &bus = *EventManager::instance();
    const QMap<QString, EventManager::DataEvent *> events = {
        {"block", &bus.eventBlock},   {"chat", &bus.eventChat},       {"game", &bus.eventGame},
        {"invite", &bus.eventInvite}, {"message", &bus.eventMessage}, {"playerState", &bus.eventPlayerState},
        {"quit", &bus.eventQuitApp},  {"status", &bus.eventStatus},
    };
    QStringList heard;
    // QMap hands out its keys sorted, and the frames are received in that same order, so heard can
    // be compared with the keys directly.
    for (const QString &action : events.keys()) {
        events[action]->addListener(&owner, [&heard, action](const EventData &event) {
            EXPECT_EQ(event.data, Json(action));
            heard << action;
        });
    }
    // The three added actions raise none of these events. Game differs from game only in its case,
    // so names are matched exactly.
    for (const QString &action : events.keys() + QStringList{"ping", "Game", "update"})
        socket.receive(action, action);
    socket.receiveText("not json");
    // An equal list also proves that no event fired twice and that text which is not JSON raised
    // none of them.
    EXPECT_EQ(heard, events.keys());
    EXPECT_EQ(TestLog::text().count("uncaught event"), 3);
}

TEST_F(SocketTest, PingsOnOneScheduleUntilTheAppCloses)
{
    signIn("table");
    advance(0.9);
    EXPECT_EQ(socket.count("ping"), 0);
    // The clock is now at 9.1 s. One ping soon after the first second and another 8 s later make
    // two.
    advance(8.2);
    EXPECT_EQ(socket.count("ping"), 2);
    EXPECT_EQ(toText(socket.last("ping")), R"({"userId":"me","channelId":"table","interval":8})");

    socket.fail();
    ASSERT_TRUE(advanceUntil([&] { return socket.isOpen(); }, 3.55));
    socket.clearSent();
    // Two intervals of 8 s give two pings. Had the reconnect started a second schedule beside the
    // first, there would be four.
    advance(16);
    EXPECT_EQ(socket.count("ping"), 2);

    Api::disconnect();
    // Long enough for any pending reconnect or ping to show itself: after a wanted disconnect,
    // none may open a socket.
    advance(20);
    EXPECT_EQ(socket.liveCount(), 0);
}

TEST_F(SocketTest, ReconnectsAtOnceWhenTheServerClosesButNotInATightLoop)
{
    signIn("old");
    // Differs from the channel signed in with, so the reconnect must ask the host for the channel
    // of the moment instead of repeating the old one.
    channelHost.channel = "current";
    socket.closeFromServer();
    EXPECT_EQ(socket.connectCount(), 2);
    frames();
    EXPECT_EQ(announcedChannel(), "current");

    // This socket has only just opened. Reconnecting at once again would loop against a server
    // that closes each socket, so this time the count stays and the next try comes after a wait.
    socket.closeFromServer();
    EXPECT_EQ(socket.connectCount(), 2);
    EXPECT_TRUE(advanceUntil([&] { return socket.isOpen(); }, 3.55));
}

TEST_F(SocketTest, WarnsWhileTheNetworkIsGoneAndThenReplacesTheSocket)
{
    load("import Zib.Core\nConnectionWarning { anchors.fill: parent }");
    signIn("table");
    network.reachable = false;
    advance(1.5);
    EXPECT_EQ(driver.text("internetWarning"), "No internet connection");
    // The noWifi sign belongs to debug deployments, so it appears only after the redeploy below.
    EXPECT_FALSE(driver.shows("noWifi"));
    redeploy([](auto &deployment) { deployment.IS_DEBUG = true; });
    advance(3);
    EXPECT_TRUE(driver.shows("noWifi"));
    shot("no-internet");

    network.reachable = true;
    advance(7);
    EXPECT_FALSE(driver.shows("internetWarning") || driver.shows("noWifi"));
    // The old socket is replaced instead of trusted after the outage: two connects in all, but
    // just one socket alive.
    EXPECT_EQ(socket.connectCount(), 2);
    EXPECT_EQ(socket.liveCount(), 1);
    EXPECT_EQ(announcedChannel(), "table");
}

TEST_F(SocketTest, WarnsWhileTheBackendIsOutAndSaysWhenItAnswersBadly)
{
    load("import Zib.Core\nConnectionWarning { anchors.fill: parent }");
    signIn("table");
    int returns = 0;
    EventManager::instance()->eventBackendBack.addListener(&owner, [&returns] { ++returns; });
    // Gives an empty text while the warning is hidden, so one comparison covers both whether it
    // shows and what it says.
    const auto warning = [this] { return driver.shows("internetWarning") ? driver.text("internetWarning") : ""; };

    socket.acceptsConnects = false;
    // The close brings an immediate second connect, which stays pending because connects are not
    // accepted. The fail that follows ends it without any answer.
    socket.closeFromServer();
    socket.fail();
    advance(0.5);
    EXPECT_EQ(warning(), "No internet connection");
    ASSERT_TRUE(advanceUntil([&] { return socket.connectCount() == 3; }, 5));
    // A 502 is an answer, so something is reachable and the text changes from a lost connection to
    // a backend in trouble.
    socket.fail(502);
    advance(0.5);
    EXPECT_EQ(warning(), "Zib is having trouble. Trying again…");
    shot("backend-in-trouble");
    ASSERT_TRUE(advanceUntil([&] { return socket.connectCount() == 4; }, 10));
    socket.accept();
    advance(0.5);
    EXPECT_EQ(warning(), "");
    EXPECT_EQ(returns, 1);

    // The replies tell the same, with the socket silent: any frame of it would tell that the backend answers.
    socket.relays = false;
    // In turn: no reply at all, a reply from a broken backend, and a proper refusal. The last is
    // an error for its caller, but it proves that the backend works, so the warning goes.
    const std::pair<std::function<void()>, QString> replies[] = {
        {[&] { backend.drop("friends/get"); }, "No internet connection"},
        {[&] {
             backend.respond("friends/get", {502, "<html>Bad gateway</html>"});
         },
         "Zib is having trouble. Trying again…"},
        {[&] { backend.fail("friends/get", "not your friend"); }, ""},
    };
    for (const auto &[script, text] : replies) {
        script();
        Api::getFriends({});
        advance(0.5);
        EXPECT_EQ(warning(), text);
    }
    // One return from the socket part and one here. Going from no reply to a 502 is still the same
    // outage and does not count as a return.
    EXPECT_EQ(returns, 2);
}

TEST_F(SocketTest, AWarningSaysWhatItSaidUntilItHasFadedAway)
{
    load("import Zib.Core\nConnectionWarning { anchors.fill: parent }");
    signIn("table");
    socket.acceptsConnects = false;
    socket.closeFromServer();
    socket.fail();
    advance(0.5);
    socket.acceptsConnects = true;

    QStringList said;
    // Looks every 0.05 s until the socket is open and the warning has gone, or 8 s have passed.
    // Small steps are needed to catch a text that changes only during the fade.
    for (double waited = 0; waited < 8 && (!socket.isOpen() || driver.shows("internetWarning")); waited += 0.05) {
        // On an empty list the index is -1, for which value gives an empty string, so the first
        // text is recorded as well.
        if (driver.shows("internetWarning") && said.value(said.size() - 1) != driver.text("internetWarning"))
            said.append(driver.text("internetWarning"));
        advance(0.05);
    }
    EXPECT_TRUE(socket.isOpen());
    EXPECT_EQ(said, QStringList{"No internet connection"});
}

TEST_F(SocketTest, AFrameFromTheBackendTellsThatItServesAgain)
{
    load("import Zib.Core\nConnectionWarning { anchors.fill: parent }");
    signIn("table");
    int returns = 0;
    EventManager::instance()->eventBackendBack.addListener(&owner, [&returns] { ++returns; });
    // A freeze shorter than the ping's patience: a request goes unanswered, and the socket lives on.
    backend.drop("friends/get");
    Api::getFriends({});
    advance(0.5);
    ASSERT_TRUE(driver.shows("internetWarning"));

    // Any frame from the backend is proof of life, even a ping, so the warning must go without a
    // new request or a new socket.
    socket.receive("ping", Json::object());
    advance(0.5);
    EXPECT_FALSE(driver.shows("internetWarning"));
    EXPECT_EQ(returns, 1) << "what failed meanwhile is sent again";
}

TEST_F(SocketTest, ABackendThatHangsIsToldAsOneThatIsGoneWithinSeconds)
{
    load("import Zib.Core\nConnectionWarning { anchors.fill: parent }");
    signIn("table");
    // Nearly four ping intervals of quiet on a healthy backend: no warning, and still the first
    // socket.
    advance(30);
    EXPECT_FALSE(watchdog.internetWarning());
    EXPECT_EQ(socket.connectCount(), 1);

    // A request is taken, but nothing comes back.
    backend.hold("friends/get");
    Outcome<QList<User>> friends;
    Api::getFriends(friends.onSuccess(), friends.onError());
    // Together with the step below this sets the request's time limit between 5.9 and 6.1 s.
    advance(5.9);
    EXPECT_FALSE(friends.error);
    advance(0.2);
    EXPECT_EQ(friends.error, "connection error");
    backend.release("friends/get");
    frames();
    // The held reply is let go after the error was reported. It must be dropped, or the caller
    // would hear of both a failure and a success.
    EXPECT_FALSE(friends.value);

    // An idle socket stays open and hears nothing, at whatever moment of the pings' round the backend hangs; it is
    // given up within seconds, and tried again after the usual waits.
    for (const double moment : {0.1, 2.6, 5.3, 7.9}) {
        SCOPED_TRACE(moment);
        const int pings = socket.count("ping");
        // Waits for a fresh ping, so that each moment is measured from the same point of the 8 s
        // round.
        ASSERT_TRUE(advanceUntil([&] { return socket.count("ping") > pings; }, 8.1));
        advance(moment);
        socket.relays = false;
        socket.acceptsConnects = false;
        const int connects = socket.connectCount();
        EXPECT_TRUE(advanceUntil([&] { return driver.shows("internetWarning"); }, 3.3));
        EXPECT_EQ(driver.text("internetWarning"), "No internet connection");
        // Allows for the new handshake to hang until it is given up and then for the first backoff
        // wait.
        EXPECT_TRUE(advanceUntil([&] { return socket.connectCount() > connects; }, 3.3 + 3.5));
        // The socket that hung must be gone once another is tried.
        EXPECT_EQ(socket.liveCount(), 1);
        socket.relays = true;
        socket.acceptsConnects = true;
        EXPECT_TRUE(advanceUntil([&] { return socket.isOpen() && !driver.shows("internetWarning"); }, 12));
    }
    // A backend that answers keeps an idle socket: it is asked about its quiet with control pings.
    const int connects = socket.connectCount();
    advance(30);
    EXPECT_EQ(socket.connectCount(), connects);
    EXPECT_FALSE(driver.shows("internetWarning"));
}

// Just under the watch's limit, a backend that hangs and wakes raises no alarm, at whatever moment of the control
// pings' round it hangs; a little longer, and it is told, also when it hangs before it answers the socket's handshake.
TEST_F(SocketTest, ABackendThatHangsIsToldAtTheWatchsLimitAndNotBefore)
{
    load("import Zib.Core\nConnectionWarning { anchors.fill: parent }");
    // Covers a backend that hangs from the very first handshake, before any socket has been open.
    socket.acceptsConnects = false;
    Api::connect("table", false);
    EXPECT_TRUE(advanceUntil([&] { return driver.shows("internetWarning"); }, 3.2));
    socket.acceptsConnects = true;
    ASSERT_TRUE(advanceUntil([&] { return socket.isOpen() && !driver.shows("internetWarning"); }, 12));
    const int connects = socket.connectCount();
    advance(5);
    for (const double moment : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2}) {
        SCOPED_TRACE(moment);
        advance(moment);
        socket.relays = false;
        // A false result means that the full 2.5 s passed without a warning. With the 3.2 s
        // allowed in the second loop, this puts the limit between the two.
        EXPECT_FALSE(advanceUntil([&] { return driver.shows("internetWarning"); }, 2.5));
        socket.thaw();
        // Watches on after the thaw, since an alarm already set in motion might come late. The
        // unchanged count shows that the same socket survived.
        EXPECT_FALSE(advanceUntil([&] { return driver.shows("internetWarning"); }, 3));
        EXPECT_EQ(socket.connectCount(), connects);
    }
    for (const double moment : {0.0, 0.3, 0.6, 0.9, 1.2}) {
        SCOPED_TRACE(moment);
        advance(moment);
        socket.relays = false;
        // Here the backend stays silent past the limit, so the warning must come at each of these
        // moments too.
        EXPECT_TRUE(advanceUntil([&] { return driver.shows("internetWarning"); }, 3.2));
        socket.thaw();
        EXPECT_TRUE(advanceUntil([&] { return socket.isOpen() && !driver.shows("internetWarning"); }, 12));
        // Gives the new socket time to last before the next pass takes it away.
        advance(2);
    }
    // A handshake that a busy device's timer ends a little before its time-out has hung all the same: the next try
    // goes at once, and meets the backend as it wakes.
    socket.relays = false;
    socket.acceptsConnects = false;
    ASSERT_TRUE(advanceUntil([&] { return driver.shows("internetWarning"); }, 3.2));
    const int tries = socket.connectCount();
    advance(2.9);
    socket.fail();
    EXPECT_TRUE(advanceUntil([&] { return socket.connectCount() > tries; }, 0.5));
}

TEST_F(SocketTest, SignedOutTheWatchdogItselfFindsOutWhenTheBackendIsBack)
{
    // Without a user there is no socket to bring news, so the watchdog must ask for the time
    // itself, and only once a request has failed.
    holdUser(User());
    backend.drop("config/get");
    backend.drop("time/get");
    Api::getConfig("", {});
    advance(11);
    EXPECT_TRUE(watchdog.internetWarning());
    EXPECT_EQ(backend.count("time/get"), 2); // after 3 and 9 s

    backend.reply("time/get", {{"timeInMilliSeconds", 1}});
    // The waits grow from 3 to 6 to 12 s, so the third probe is due near 21 s, about 10 s from
    // here; the rest is room for the stray.
    EXPECT_TRUE(advanceUntil([this] { return !watchdog.internetWarning(); }, 14));
    advance(30);
    // The third probe got its answer. In the 30 s after it no more are sent, so probing ends with
    // the outage.
    EXPECT_EQ(backend.count("time/get"), 3);
}

TEST_F(SocketTest, SignedOutABackendThatHangsIsHeardFromAsSoonAsItAnswersAgain)
{
    holdUser(User());
    // However long it hangs, a probe waits at the backend when it comes back.
    for (const double thawAt : {18.0, 33.0, 50.0}) {
        SCOPED_TRACE(thawAt);
        backend.hold("config/get");
        backend.hold("time/get");
        Api::getConfig("", {});
        // Stops just short of the thaw to see that the warning still stands, then allows 0.2 s
        // after the release for it to go. So short a time leaves no room for a new wait: a probe
        // must already be held at the backend.
        advance(thawAt - 0.2);
        EXPECT_TRUE(watchdog.internetWarning());
        advance(0.2);
        backend.release("time/get");
        backend.release("config/get");
        EXPECT_TRUE(advanceUntil([this] { return !watchdog.internetWarning(); }, 0.2));
        // Quiet time lets the outage settle before the next, longer one begins.
        advance(30);
    }
}

TEST_F(SocketTest, ABackendThatHangsIsHeardFromAsSoonAsItAnswersAgain)
{
    load("import Zib.Core\nConnectionWarning { anchors.fill: parent }");
    signIn("table");
    advance(10);
    // However long it hangs, a socket waits at the backend when it comes back.
    for (const double thawAt : {14.0, 30.0, 50.0}) {
        SCOPED_TRACE(thawAt);
        // Both switches are needed for a full hang: this one silences the open socket, and the
        // next leaves each new handshake unanswered.
        socket.relays = false;
        socket.acceptsConnects = false;
        advance(thawAt);
        EXPECT_TRUE(driver.shows("internetWarning"));
        socket.relays = true;
        socket.acceptsConnects = true;
        // Answers the handshake that is pending at this instant. If the app were between two
        // tries, nothing would be there to accept and the 0.3 s below would run out.
        socket.accept();
        EXPECT_TRUE(advanceUntil([this] { return !driver.shows("internetWarning"); }, 0.3));
        advance(10);
    }
}

TEST_F(SocketTest, TriesOneSocketAtATimeAndWaitsLongerAfterEachFailure)
{
    signIn("table");
    socket.acceptsConnects = false;
    socket.closeFromServer();
    QList<float> tries;
    for (int failure = 0; failure < 7; ++failure) {
        // Each try is failed in the instant it was made, so the time between two entries of tries
        // is just the wait.
        socket.fail(502);
        const int asked = socket.connectCount();
        // The bound is well above the longest wait of 20 s, so a wrong length shows up in the
        // comparison below and not as a time-out here.
        ASSERT_TRUE(advanceUntil([&] { return socket.connectCount() > asked; }, 40));
        EXPECT_EQ(socket.liveCount(), 1);
        tries << TimeUtil::CurrentTimeFloat();
    }
    // Each wait strays a little from its length, so that a party's apps do not all come back at one instant.
    const double lengths[] = {6, 12, 20, 20, 20, 20};
    QSet<int> strays;
    for (qsizetype i = 1; i < tries.size(); ++i) {
        const double wait = tries[i] - tries[i - 1];
        EXPECT_NEAR(wait, lengths[i - 1], lengths[i - 1] * Backoff::spread + 0.1) << i;
        // Keeps each stray in hundredths of a second. A single distinct value would mean that the
        // waits are all off by the same amount, which spreads nobody out.
        strays << qRound((wait - lengths[i - 1]) * 100);
    }
    EXPECT_GT(strays.size(), 1);

    // A socket that lasts starts the waits afresh.
    socket.accept();
    advance(2);
    socket.closeFromServer();
    const float lost = TimeUtil::CurrentTimeFloat();
    // The close was followed by an immediate try, and this ends it. The wait measured from here
    // must be about 3 s again, not the 20 reached before.
    socket.fail();
    const int asked = socket.connectCount();
    ASSERT_TRUE(advanceUntil([&] { return socket.connectCount() > asked; }, 10));
    EXPECT_NEAR(TimeUtil::CurrentTimeFloat() - lost, 3, 3 * Backoff::spread + 0.1);
}

TEST_F(SocketTest, NoEndOfAConnectBlocksTheNext)
{
    // The three ways a pending connect can end: the app gives up, the server closes, or the
    // handshake runs out of time after 3 s. Each must clear the connecting state, or the next
    // connect would be ignored.
    const std::function<void()> ends[] = {Api::disconnect, [&] { socket.closeFromServer(); }, [&] { advance(3); }};
    socket.acceptsConnects = false;
    for (const auto &end : ends) {
        Api::connect("", false);
        EXPECT_TRUE(SocketConnection::instance()->isConnecting());
        end();
        EXPECT_FALSE(SocketConnection::instance()->isConnecting());
    }
    // Two failures in a row: the second wait is the longer.
    socket.acceptsConnects = true;
    // The second wait is about 6 s, so 7 leaves room for its stray.
    EXPECT_TRUE(advanceUntil([&] { return socket.isOpen(); }, 7));
}

TEST_F(SocketTest, NothingReconnectsAfterSignOutUntilTheNextUserSignsIn)
{
    signIn("table");
    // The calls that follow are the ones that could bring a socket back. With nobody signed in,
    // all of them must leave the count at one.
    AuthenticationManager::signOut();
    socket.closeFromServer();
    Api::disconnect();
    SocketConnection::instance()->setLost();
    Api::sendEvent("status", {});
    Api::connect("table", false);
    advance(10);
    EXPECT_EQ(socket.connectCount(), 1);

    backend.reply("user/connect", {{"userId", "next"}, {"session", "next-session"}, {"username", ""}, {"name", ""}});
    AuthenticationManager::instance()->connectPhone("5", "1", {}, {});
    frames();
    // With a user again, the same kind of event that was ignored above opens a socket, now with
    // the new user's session in its cookie.
    Api::sendEvent("status", {});
    frames();
    EXPECT_EQ(socket.handshakeHeaders()["Cookie"], "userId=next;session=next-session");
    // An announcement was made, but with an empty channel: table belonged to the previous user and
    // must not carry over.
    EXPECT_EQ(announcedChannel(), "");
}

TEST_F(SocketTest, TheOldUsersSocketClosesEvenIfNoScreenSeesToIt)
{
    signIn();
    // No screen is there to answer the sign-out with a disconnect. The socket still stands after 1
    // s, which leaves a screen time to close it, and is closed by 2.1 s without one.
    AuthenticationManager::signOut();
    advance(1);
    EXPECT_TRUE(socket.isOpen());
    advance(1.1);
    EXPECT_EQ(socket.liveCount(), 0);
}
