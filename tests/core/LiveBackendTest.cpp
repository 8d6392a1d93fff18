/*
 * Drives the app's core through real HTTP and web sockets: sign-up, photo upload, the relay of
 * game events, outages, ended sessions and the answers of the REST endpoints. Each test signs up
 * first, because the later calls need that session. Answers land in Outcome objects that
 * succeeds() waits for, and game events collect in relayed. When a test ends, TearDown searches
 * the log and the profile's files for the password, the session and whatever NosyHttpClient noted
 * on the way.
 */
#include "Outcome.h"
#include "core/auth/AuthenticationManager.h"
#include "core/config/ConfigFile.h"
#include "core/media/MediaController.h"
#include "core/net/ProfilePhotoUpload.h"
#include "core/net/SocketConnection.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtWebSocketClient.h"
#include "support/ServerProcess.h"
#include "support/TestLog.h"
#include "support/core/CoreTest.h"

#include <QDirIterator>

using Api = NetworkAPIManager;

namespace {

/// The real client, which also notes the policy and the signature of each upload.
struct NosyHttpClient : QtHttpClient
{
    // Grows as uploads go out and is read by TearDown, which looks for each value in the log and
    // the files.
    QStringList secrets;

    void _transmit(const HttpRequest &request, Completion completion) override
    {
        // A request without form parts adds nothing here. The values are noted before the request
        // goes on, so an upload that is refused is covered too.
        for (const FormPart &part : request.form) {
            if (part.name == "policy" || part.name == "x-amz-signature")
                secrets << part.value;
        }
        QtHttpClient::_transmit(request, std::move(completion));
    }
};

} // namespace

/// The real network clients, which take the fakes' place, in front of a real zib-server.
class LiveBackendTest : public CoreTest
{
protected:
    // Members are constructed before this body runs, so the server and both clients exist by the
    // time its configuration is loaded.
    LiveBackendTest()
    {
        EXPECT_EQ(ConfigFile::load(server.configPath()), "");
        load("import Zib.Core\nItem { WebClientLog {} }");
        // Events are kept in the order in which they arrive, which expectRelay compares with the
        // order of sending.
        EventManager::instance()->eventGame.addListener(&owner,
                                                        [this](const EventData &event) { relayed << event.data; });
    }

    /// No secret of the run is in the log, nor in any file but the one that is meant for it.
    void TearDown() override
    {
        // Log and files are joined into one text, so that one search for each secret covers both.
        QString written = TestLog::text();
        for (QDirIterator files(profile.path(), QDir::Files); files.hasNext();) {
            // next() has to run first, since fileName() names the entry that next() last moved to.
            if (QFile file(files.next()); files.fileName() != "session" && file.open(QFile::ReadOnly))
                written += file.readAll();
        }
        // Shows that there was something to search: an empty log would hold no secret either. Both
        // texts must be there because every test of this fixture signs up.
        EXPECT_TRUE(written.contains("connectUser") && written.contains("user/connect: 200"));
        for (const QString &secret :
             http.secrets + QStringList{password, session, Config::deployment().ACCESS_SECRET_AWS_S3_UGC})
            EXPECT_FALSE(written.contains(secret)) << secret;
        CoreTest::TearDown();
    }

    // False stands for an error as well as for a wait that ended without an answer. A test that
    // expects a refusal therefore also looks at the error's text.
    template<typename T>
    [[nodiscard]] static bool succeeds(Outcome<T> &outcome)
    {
        return waitUntil([&] { return outcome.isDone(); }) && outcome.value;
    }

    // A failed ASSERT leaves only this function, so the tests call it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well. The session is kept for TearDown and for the calls
    // that the server helper makes as this user.
    void signUp()
    {
        Outcome<User> user;
        AuthenticationManager::instance()->signUpWithEmail("ann@example.org", password, user.onSuccess(),
                                                           user.onError());
        ASSERT_TRUE(succeeds(user));
        session = user.value->session;
    }

    /// Waits for the connect under way, without moving the clock.
    static bool connects()
    {
        // The order matters: a connect must already be under way, then it must end, and then the
        // connection must not be lost. Without the first check, a connect that never began would
        // pass if the socket was still up.
        return SocketConnection::instance()->isConnecting()
            && waitUntil([] { return !SocketConnection::instance()->isConnecting(); })
            && !SocketConnection::instance()->isLost();
    }

    /// Sends two messages and expects each back once, in order.
    void expectRelay()
    {
        // Events of an earlier call must not count, as the whole list is compared below.
        relayed.clear();
        // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold: a detour
        // through one would bring back 9007199254740992. The second message takes Korean text and
        // an emoji through the relay.
        const QList<Json> messages
            = {{{"userId", AuthenticationManager::user().userId}, {"startTime", 9007199254740993}},
               {{"userId", AuthenticationManager::user().userId}, {"word", "노래 🎤"}}};
        for (const Json &message : messages)
            Api::sendEvent("game", message);
        // Waits for the last message only. The comparison after it then shows one that is missing,
        // doubled or out of order.
        EXPECT_TRUE(waitUntil([&] { return relayed.contains(messages.last()); }));
        EXPECT_EQ(relayed, messages);
    }

    const QString password = "correct horse battery";
    QString session;
    QList<Json> relayed;
    // Declared before the two clients and so destroyed after them: the server outlives whatever
    // still talks to it.
    ServerProcess server;
    NosyHttpClient http;
    QtWebSocketClient webSockets;
};

TEST_F(LiveBackendTest, SignsUpUploadsAPhotoAndRestoresAfterARestart)
{
    ASSERT_NO_FATAL_FAILURE(signUp());
    // The file holds what signs the user in again, so neither the group nor others may read it.
    EXPECT_FALSE(QFile::permissions(profile.filePath("session")) & (QFile::ReadGroup | QFile::ReadOther));

    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    Outcome<User> stored;
    ProfilePhotoUpload::send(photo, stored.onSuccess(), stored.onError());
    ASSERT_TRUE(succeeds(stored)) << stored.error.value_or("");

    // Five characters in front of the key spoil the upload's signature. The remove(0, 5) further
    // down takes off just these five, so that TearDown searches for the true key.
    redeploy([](auto &deployment) { deployment.ACCESS_SECRET_AWS_S3_UGC.prepend("wrong"); });
    Outcome<User> refused;
    ProfilePhotoUpload::send(photo, refused.onSuccess(), refused.onError());
    EXPECT_FALSE(succeeds(refused));
    // A missing answer would also make succeeds() false. The status at the start of the text shows
    // that the storage did answer, and refused.
    EXPECT_TRUE(refused.error.value_or("").startsWith("403"));
    redeploy([](auto &deployment) { deployment.ACCESS_SECRET_AWS_S3_UGC.remove(0, 5); });

    ASSERT_TRUE(server.restart());
    // As after a restart: the saved session alone.
    User restarted;
    restarted.userId = AuthenticationManager::user().userId;
    restarted.session = AuthenticationManager::user().session;
    holdUser(restarted);
    Outcome<bool> restored;
    AuthenticationManager::loadUser(restored.onSuccess(), restored.onError());
    ASSERT_TRUE(succeeds(restored));
    // The user held before loadUser was given an id and a session alone, so a matching photo
    // address must have come from the server, which kept it over its restart.
    EXPECT_EQ(AuthenticationManager::user().urlPhoto, stored.value->urlPhoto);

    Outcome<QImage> fetched;
    MediaController::instance()->loadImage(AuthenticationManager::user().urlPhoto, fetched.onSuccess());
    ASSERT_TRUE(succeeds(fetched));
    // Width and height are compared, not pixels: 40 by 30 went up and must come down again.
    EXPECT_EQ(fetched.value->size(), photo.size());
}

TEST_F(LiveBackendTest, AGetCarriesItsBody)
{
    ASSERT_NO_FATAL_FAILURE(signUp());
    const auto bob = server.createAccount("bob");
    server.makeFriends(bob, {.userId = AuthenticationManager::user().userId, .session = session});
    server.call(bob, "message/send", {{"toUserId", AuthenticationManager::user().userId}, {"message", "hello"}});

    Outcome<QList<Message>> messages;
    // The filter travels in the body of a GET. Bob's message in the answer shows that the real
    // client sends such a body and that the server reads it.
    Api::getMessages({{"fromUserId", bob.userId}}, messages.onSuccess(), messages.onError());
    ASSERT_TRUE(succeeds(messages));
    // value(0) gives an empty Message for an empty list, so the comparison fails instead of
    // reading out of range.
    EXPECT_EQ(messages.value->value(0).message, "hello");
}

TEST_F(LiveBackendTest, RelaysAndFindsItsWayBackAfterAnOutageAndARestart)
{
    ASSERT_NO_FATAL_FAILURE(signUp());
    Outcome<QString> channel;
    Api::newChannel(channel.onSuccess(), channel.onError());
    ASSERT_TRUE(succeeds(channel));
    channelHost.channel = *channel.value;
    Api::connect(channelHost.channel, false);
    ASSERT_TRUE(connects());
    expectRelay();

    // The old socket has survived this outage, and must not deliver anything twice.
    SocketConnection::instance()->setLost();
    // setLost() changes the app's view alone, and this check starts the new connect that
    // connects() waits for. If the old socket still delivered, expectRelay would see a message
    // twice.
    watchdog.checkForInternet();
    ASSERT_TRUE(connects());
    expectRelay();

    server.kill();
    // The test sends nothing between the kill and this wait, so the loss has to be noticed without
    // a request from here.
    ASSERT_TRUE(waitUntil([] { return SocketConnection::instance()->isLost(); }));
    EXPECT_TRUE(watchdog.internetWarning());
    EXPECT_EQ(watchdog.warningText(), "No internet connection");
    Outcome<qint64> time;
    Api::getTime(time.onSuccess(), time.onError());
    EXPECT_FALSE(succeeds(time));
    EXPECT_EQ(time.error, "connection error");

    ASSERT_TRUE(server.start());
    // The next try depends on the app's clock, so the clock is moved, by 3.55 at most. The
    // handshake itself runs in real time, hence the plain wait after it.
    ASSERT_TRUE(advanceUntil([] { return SocketConnection::instance()->isConnecting(); }, 3.55));
    ASSERT_TRUE(waitUntil([] { return !SocketConnection::instance()->isLost(); }));
    EXPECT_FALSE(watchdog.internetWarning());
    expectRelay();

    // A session that the backend refuses at the handshake ends on this device: nothing tries it again.
    User forged = AuthenticationManager::user();
    forged.session = "forged";
    holdUser(forged);
    Api::connect(channelHost.channel, false);
    ASSERT_TRUE(waitUntil([] { return !SocketConnection::instance()->isConnecting(); }));
    // A refused session is not an outage, so the user gets no warning about the internet.
    EXPECT_FALSE(watchdog.internetWarning());
    Api::connect(channelHost.channel, false);
    // Checked straight after the call: the second connect must not even begin.
    EXPECT_FALSE(SocketConnection::instance()->isConnecting());
}

TEST_F(LiveBackendTest, ASessionThatTheBackendEndsEndsHereAndIsNotTriedAgain)
{
    ASSERT_NO_FATAL_FAILURE(signUp());
    // No channel is needed, as this test watches the socket and the stored session and relays
    // nothing.
    Api::connect("", false);
    ASSERT_TRUE(connects());

    // Ten sign-ins elsewhere, and this oldest one is ended: its socket is closed as a session's.
    const ServerProcess::Account ann{.userId = AuthenticationManager::user().userId,
                                     .session = session,
                                     .email = "ann@example.org",
                                     .password = password};
    for (int i = 0; i < 10; ++i)
        server.signInAgain(ann);
    // The emptied store shows that the app has taken in the end of its session. A connect before
    // that could still go out with the old one.
    ASSERT_TRUE(waitUntil([] { return SecretStore::instance()->read().isEmpty(); }));
    Api::connect("", false);
    EXPECT_FALSE(SocketConnection::instance()->isConnecting());
    EXPECT_FALSE(watchdog.internetWarning());
}

// What the real backend answers, every endpoint that the app calls takes as a success: the check of what a success
// must carry turns away only what the backend never sends.
TEST_F(LiveBackendTest, EveryEndpointTakesTheRealBackendsSuccess)
{
    ASSERT_NO_FATAL_FAILURE(signUp());
    // The server is filled first, so that the lists below have something to return: bob becomes
    // the one friend, cleo's invitation stays the one that is open, and the club brings rooms and
    // tables.
    const auto bob = server.createAccount("bob");
    const ServerProcess::Account ann{.userId = AuthenticationManager::user().userId, .session = session};
    server.makeFriends(bob, ann);
    server.joinClub(ann);
    server.call(bob, "message/send", {{"toUserId", ann.userId}, {"message", "hello"}});
    const auto cleo = server.createAccount("cleo");
    server.call(cleo, "friend/invite", {{"invitedUserId", ann.userId}});

    // Makes one call, waits for its outcome and returns the value for further checks; what only
    // labels a failure. The outcome comes as a shared pointer because it is a QObject, which
    // cannot be copied.
    const auto takes = [this](const char *what, auto outcome, auto call) {
        call(outcome->onSuccess(), outcome->onError());
        EXPECT_TRUE(succeeds(*outcome)) << what << ": " << outcome->error.value_or("").toStdString();
        return outcome->value;
    };
    // These make a new Outcome for each call, so that no call passes on the answer of an earlier
    // one.
    const auto user = [] { return std::make_shared<Outcome<User>>(); };
    const auto users = [] { return std::make_shared<Outcome<QList<User>>>(); };
    const auto flag = [] { return std::make_shared<Outcome<bool>>(); };
    const auto text = [] { return std::make_shared<Outcome<QString>>(); };
    const auto data = [] { return std::make_shared<Outcome<Json>>(); };

    // The profile, as the sign-up page and Edit profile save it.
    takes("user/set", user(), [&](auto ok, auto no) {
        Api::setUser({{"userId", ann.userId},
                      {"username", "ann"},
                      {"age", "21"},
                      {"ageTimeStamp", "2023-11-14T22:13:20.120Z"},
                      {"name", "Ann"}},
                     ok, no);
    });
    // A save of part of the profile, without id or age, must be answered as fully as the first.
    takes("user/set", user(), [](auto ok, auto no) {
        Api::setUser({{"username", "ann"}, {"name", "Ann Lee"}}, ok, no);
    });
    takes("user/get", user(), [&](auto ok, auto no) { Api::getUser({{"userId", bob.userId}}, ok, no); });
    takes("user/get", user(), [&](auto ok, auto no) { Api::getUser({{"userId", ann.userId}}, ok, no); });
    takes("users/get", users(), [](auto ok, auto no) { Api::getUsers({{"search", "bob"}}, ok, no); });
    takes("users/connected/get", users(), [](auto ok, auto no) { Api::getConnectedUsers(ok, no); });
    EXPECT_EQ(takes("friends/get", users(), [](auto ok, auto no) { Api::getFriends(ok, no); })->size(), 1);
    EXPECT_EQ(takes("invites/get", users(), [](auto ok, auto no) { Api::getInvites(ok, no); })->size(), 1);
    takes("blocks/get", users(), [](auto ok, auto no) { Api::getBlocks(ok, no); });
    // The optional is compared as a whole: false fails, and so does no answer.
    EXPECT_EQ(takes("user/exists", flag(),
                    [](auto ok, auto no) {
                        Api::isUserExists({{"username", "bob"}}, ok, no);
                    }),
              true);
    takes("user/exists", flag(), [](auto ok, auto no) { Api::isUserExists({{"authId", "dan@example.org"}}, ok, no); });
    Outcome<QList<Message>> messages;
    Api::getMessages({{"fromUserId", bob.userId}}, messages.onSuccess(), messages.onError());
    EXPECT_TRUE(succeeds(messages));

    // The club, its rooms, tables and events.
    Outcome<QList<ChannelFilter>> clubs;
    Api::getChannelFiltersByUserId(clubs.onSuccess(), clubs.onError());
    ASSERT_TRUE(succeeds(clubs));
    Outcome<QList<Room>> rooms;
    Api::getRooms({{"roomFilter", "vorenta"}}, rooms.onSuccess(), rooms.onError());
    ASSERT_TRUE(succeeds(rooms));
    // The calls below take their ids from the first record, so an empty list has to stop the test
    // before first() is used. The tables are guarded in the same way.
    ASSERT_FALSE(rooms.value->isEmpty());
    Outcome<Room> room;
    Api::getRoom({{"roomId", rooms.value->first().roomId}}, room.onSuccess(), room.onError());
    EXPECT_TRUE(succeeds(room));
    Outcome<QList<Channel>> tables;
    Api::getChannels({{"channelFilter", "vorenta"}}, tables.onSuccess(), tables.onError());
    ASSERT_TRUE(succeeds(tables));
    ASSERT_FALSE(tables.value->isEmpty());
    takes("table/get", text(), [&](auto ok, auto no) { Api::getTableName(tables.value->first().channelId, ok, no); });
    Outcome<QList<ChatEvent>> events;
    Api::getClubEvents({{"eventFilter", "vorenta"}}, events.onSuccess(), events.onError());
    EXPECT_TRUE(succeeds(events));
    takes("channel/new", text(), [](auto ok, auto no) { Api::newChannel(ok, no); });

    // Content, contacts, the backend itself, and notifications.
    for (const char *contentId : {"laugh", "jokes", "whisper", "gibberish"})
        takes(contentId, data(), [&](auto ok, auto no) { Api::getContent({{"contentId", contentId}}, ok, no); });
    takes("content/new", data(), [](auto ok, auto no) {
        Api::newContent({{"bucket", "contentugc"}, {"extension", "jpg"}}, ok, no);
    });
    takes("contacts/users", data(), [](auto ok, auto no) { Api::getContactUsers({"5550100"}, ok, no); });
    takes("config/get", text(), [](auto ok, auto no) { Api::getConfig("ios", ok, no); });
    Outcome<qint64> time;
    Api::getTime(time.onSuccess(), time.onError());
    EXPECT_TRUE(succeeds(time));
    takes("notification/add", text(), [](auto ok, auto no) { Api::registerPushNotification("token-1", ok, no); });

    // A number's sign-in, and a password's reset.
    takes("phone/auth", flag(), [](auto ok, auto no) { Api::authPhone("5550100", "r1", ok, no); });
    // Must follow phone/auth, since the sign-in presents the last code for that number as its
    // token.
    takes("user/connect", user(), [&](auto ok, auto no) {
        Api::connectUser({{"authType", "p"},
                          {"authId", "5550100"},
                          {"authToken", server.lastCode("5550100")},
                          {"attemptId", Api::attemptId()}},
                         ok, no);
    });
    takes("password/forgot", flag(), [](auto ok, auto no) {
        Api::forgotPassword({{"authId", "ann@example.org"}}, ok, no);
    });
    // Needs the code that password/forgot brought about. It stands last because the account's
    // password is no longer the fixture's afterwards.
    takes("password/reset", user(), [&](auto ok, auto no) {
        Api::resetPassword({{"authId", "ann@example.org"},
                            {"authToken", "another horse battery"},
                            {"emailCode", server.lastCode("ann@example.org")}},
                           ok, no);
    });
}
