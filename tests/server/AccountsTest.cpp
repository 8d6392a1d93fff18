/*
 * Checks sign-up, sign-in, profiles, codes and throttling against a test server, mostly by sending
 * requests as one account or as nobody. Requests that should work go through get(), and those that
 * should fail through refuses(). Codes are read back from what the server sent out, and a few
 * tests change the database directly to age a code or to plant an account the server would not
 * make today. The last tests measure how long answers take or keep many sockets open at once, so
 * the order of their steps and the source address they give matter.
 */
#include "TestSocket.h"
#include "platform/base/Usernames.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <list>

namespace {

// Builds the body of a user/connect request, where the action decides between signing up and
// signing in.
Json withEmail(const char *action, const QString &email, const QString &password)
{
    return {{"authType", "e"}, {"authId", email}, {"authToken", password}, {"authAction", action}};
}

// Carries no action, since one and the same request signs in to an account or makes one.
Json withPhone(const QString &phone, const QString &code)
{
    return {{"authType", "p"}, {"authId", phone}, {"authToken", code}};
}

using Accounts = ServerTest;

TEST_F(Accounts, AddressesAndUsernamesAreUniqueWhateverTheirCase)
{
    // The letter ë shows that case is ignored beyond plain ASCII too, as the capital form is
    // refused below.
    const Json signedUp = get(nobody, "user/connect", withEmail("signUp", "zoë@example.org", "password of zoë"));
    const Account zoe{signedUp["userId"].get<QString>(), signedUp["session"].get<QString>()};
    get(zoe, "user/set", {{"username", "zoe"}, {"name", "Zoë"}});
    const Account bob = server.createAccount("bob");

    EXPECT_TRUE(refuses(nobody, "user/connect", withEmail("signUp", "ZOË@Example.org", "another password")));
    EXPECT_TRUE(refuses(bob, "user/set", {{"username", "ZOE"}, {"name", "Changed"}}));
    // The refused request also held a new name. It must not be saved, so a change is taken as a
    // whole or not at all.
    EXPECT_EQ(userSeenBy(bob, bob)["name"], "Bob");
    EXPECT_EQ(get(nobody, "user/exists", {{"authId", "ZOË@example.org"}})["isUserExists"], true);
    EXPECT_EQ(get(nobody, "user/exists", {{"username", "BOB"}})["isUserExists"], true);
    // A beginning of a username does not count as that username.
    EXPECT_EQ(get(nobody, "user/exists", {{"username", "bo"}})["isUserExists"], false);

    Json again = get(nobody, "user/connect", withEmail("signIn", "Zoë@EXAMPLE.org", "password of zoë"));
    EXPECT_EQ(again["userId"], Json(zoe.userId));
    // Each sign-in gets a session of its own, although the account is the same.
    EXPECT_NE(again["session"], Json(zoe.session));

    // Characters that show as nothing would make a second account whose address reads as hers.
    for (const char16_t hidden : {u'\u200B', u'\u200C', u'\u2060', u'\uFEFF', u'\u00AD', u'\uFE0F'}) {
        const QString h(QChar{hidden});
        // The hidden character is put at the end, inside the domain and before the @, as a check
        // at the ends alone would let the other two through.
        for (const QString &address : {"zoë@example.org" + h, "zoë@exam" + h + "ple.org", "zoë" + h + "@example.org"})
            EXPECT_TRUE(refuses(nobody, "user/connect", withEmail("signUp", address, "another password")))
                << address.toUcs4().size() << " " << int(hidden);
    }
}

TEST_F(Accounts, NobodyGetsInWithoutProof)
{
    const Account ann = server.createAccount("ann");
    // An id from the server's own list of staff, to show that knowing such an id opens nothing.
    const QString staffId = server.config()["USERIDS_TEAM_ZIB"][0].get<QString>();

    // Besides wrong credentials there are sign-ups that must fail: a password of seven characters,
    // and an address with a tab and a line break in it.
    for (const Json &attempt : {
             withEmail("signIn", ann.email, "wrong password"),
             withEmail("signIn", "' OR 1=1 --@a.b", ann.password),
             withEmail("signIn", "", ""),
             withEmail("signUp", "new@example.org", "7 chars"),
             withEmail("signUp", "new@example.org\tforged\nline", "long enough"),
             withPhone("", ""),
             withPhone("15550100", ""),
             Json{{"authType", "f"}, {"authId", "1"}, {"authToken", "token"}, {"email", ann.email}},
             Json{{"authType", "a"}, {"authId", "1"}, {"authToken", "token"}},
             Json{{"userId", staffId}, {"session", ""}},
         })
        EXPECT_TRUE(refuses(nobody, "user/connect", attempt));

    // The last of these pairs a valid session with the id of another account, so a session has to
    // be checked against its user.
    for (const Account &forged : {nobody, Account{ann.userId, ""}, Account{staffId, ann.session}}) {
        EXPECT_TRUE(refuses(forged, "friends/get", Json::object()));
        // The socket needs the same proof as the requests do.
        EXPECT_FALSE(TestSocket(server, forged).isOpen());
    }
}

TEST_F(Accounts, AUserChangesAndSeesOnlyTheirOwnPrivateFields)
{
    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
    server.makeFriends(ann, bob);
    get(ann, "phone/set", {{"phone", "15550100"}});
    get(ann, "phone/verify", {{"phoneCode", server.lastCode("15550100")}});

    // An account may name itself in the request, as ann does below, but not another one.
    EXPECT_TRUE(refuses(bob, "user/set", {{"userId", ann.userId}, {"name", "Mallory"}}));
    EXPECT_TRUE(refuses(bob, "user/set", {{"name", "  "}}));
    get(ann, "user/set", {{"userId", ann.userId}, {"age", ""}, {"name", "Ann Lee"}});

    Json own = userSeenBy(ann, ann);
    EXPECT_EQ(own["email"], Json(ann.email));
    // This is the age the account was made with, which the change of name left alone.
    EXPECT_EQ(own["age"], 21);
    // Looks at ann in the three ways open to bob: by her id, among his friends and by a search,
    // which finds her whatever the case.
    for (const Json &seen :
         {userSeenBy(bob, ann), get(bob, "friends/get"), get(bob, "users/get", {{"search", "LEE"}})}) {
        EXPECT_TRUE(toText(seen).contains("Ann Lee"));
        // The number is searched for without its leading 1, so that it would also be found if it
        // were written with a country code set apart.
        for (const QString &secret : {ann.email, ann.session, QString("5550100")})
            EXPECT_FALSE(toText(seen).contains(secret)) << seen;
    }
}

TEST_F(Accounts, AProfileTakesOnlyWhatTheAppWouldAccept)
{
    const Account ann = server.createAccount("ann");
    // Sends the members as raw text, so that -0 or a number too large for 64 bits reaches the
    // server as it is written here.
    const auto set = [&](const QByteArray &members) {
        return parseJson(
            server.http("POST", "/tandor/user/set", {"Cookie: " + ann.cookie()}, "{" + members + "}").body);
    };
    // Ages from 13 to 120 are accepted, so 12 and 121 lie just outside. 9223372036854775808 is one
    // more than a signed 64-bit number holds, and would turn negative if it wrapped around. A
    // number in quotes has to pass the same limits, and the month 13 makes a well-formed time that
    // does not exist.
    for (const QByteArray &members : QByteArrayList{
             R"("age": 5)", R"("age": 12)", R"("age": 121)", R"("age": 200)", R"("age": -0)", R"("age": 30.7)",
             R"("age": 9223372036854775808)", R"("age": -9223372036854775809)", R"("age": "99999999999")",
             R"("age": "12")", R"("age": "30.7")", R"("age": "thirty")", R"("age": true)", R"("age": [30])",
             R"("ageTimeStamp": 5)", R"("ageTimeStamp": "yesterday")", R"("ageTimeStamp": "2026-13-01T00:00:00Z")",
             R"("gender": "f")", R"("email": "ann@example.net")"}) {
        // In an answer "r" is "e" for a refusal and "s" for success.
        const Json answer = set(members);
        EXPECT_EQ(answer["r"], "e") << members.data() << " gave " << answer;
    }
    // After all those refusals the account must be just as it was made.
    const Json own = userSeenBy(ann, ann);
    EXPECT_EQ(own["age"], 21);
    EXPECT_EQ(own["email"], Json(ann.email));

    // Starts with the two limits, 13 and 120. The order matters: the third entry gives no age, and
    // expects the 120 that the second one saved.
    for (const auto &[members, age] : QList<std::pair<QByteArray, int>>{
             {R"("age": 13)", 13}, {R"("age": "120")", 120}, {R"("age": "")", 120}, {R"("age": 40)", 40}}) {
        EXPECT_EQ(set(members + R"(, "ageTimeStamp": "2026-12-30T12:00:00.0000000Z")")["r"], "s") << members.data();
        EXPECT_EQ(userSeenBy(ann, ann)["age"], age) << members.data();
    }
}

TEST_F(Accounts, APhoneNumberSignsInToItsAccountOrMakesOne)
{
    const Account ann = server.createAccount("ann");
    // Goes through a whole sign-in by phone: asks for a code, reads it from what the server sent
    // and connects with it.
    const auto signIn = [this](const QString &phone) {
        get(nobody, "phone/auth", {{"phone", phone}});
        EXPECT_EQ(server.lastCode(phone).size(), 6);
        return get(nobody, "user/connect", withPhone(phone, server.lastCode(phone)));
    };

    // A number that was only claimed belongs to nobody.
    get(ann, "phone/set", {{"phone", "15550199"}});
    // The number leads to a new account that has no username yet, and not to ann, who never
    // verified it.
    EXPECT_EQ(signIn("15550199")["username"], "");

    get(ann, "phone/set", {{"phone", "1 (555) 0100"}});
    // The number was given with spaces and brackets but is kept as its digits, so it is looked up
    // as 15550100.
    const QString code = server.lastCode("15550100");
    EXPECT_EQ(code.size(), 4);
    // A code sent to attach a number has four digits and one for signing in has six. The first
    // kind must not work as the second, although the number is right.
    EXPECT_TRUE(refuses(nobody, "user/connect", withPhone("15550100", code)));
    get(ann, "phone/verify", {{"phoneCode", code}});
    EXPECT_EQ(signIn("15550100")["username"], "ann");
}

TEST_F(Accounts, AUsernameFollowsTheOneRuleUnlessItIsKept)
{
    const Account ann = server.createAccount("ann");
    // Each of these breaks the rule in its own way, among them markup, an emoji, a length of 61,
    // two dots in a row, an underscore in front, a space and a line break at the end.
    for (const QString &username : {QString("<b>ann</b>"), QString("cleo🎓"), QString(61, 'a'), QString("a..b"),
                                    QString("_ann"), QString("ann lee"), QString("alice\n"), QString()})
        EXPECT_TRUE(refuses(ann, "user/set", {{"username", username}, {"name", "Ann"}})) << username;
    get(ann, "user/set", {{"username", "Ann.Lee_2"}, {"name", "Ann"}});
    // The username is shown with the capitals it was typed with, even though they do not count
    // when names are compared.
    EXPECT_EQ(userSeenBy(ann, ann)["username"], "Ann.Lee_2");

    // An account from before the rule can still change its name.
    runSql(QString("UPDATE users SET username = 'zoë', usernameKey = 'zoë' WHERE id = '%1'").arg(ann.userId));
    get(ann, "user/set", {{"username", "ZOË"}, {"name", "Zoë"}});
    // The username sent differs from the kept one only in case, so it counts as unchanged and the
    // rule is not applied to it.
    EXPECT_EQ(userSeenBy(ann, ann)["name"], "Zoë");
    // Kept as its key: lower case would make its İ an i and a dot, another username, and not one of the rule.
    runSql(QString("UPDATE users SET username = 'İsmail', usernameKey = 'İsmail' WHERE id = '%1'").arg(ann.userId));
    EXPECT_TRUE(refuses(ann, "user/set", {{"username", u"İsmail"_qs.toLower()}, {"name", "Ismail"}}));
    get(ann, "user/set", {{"username", usernameAsSaved(u"İsmail"_qs)}, {"name", "Ismail"}});
}

TEST_F(Accounts, ANumberOfAnotherAccountIsRefusedBeforeACodeIsSent)
{
    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
    get(ann, "phone/set", {{"phone", "15550100"}});
    get(ann, "phone/verify", {{"phoneCode", server.lastCode("15550100")}});
    // The server writes what it sends to this file, so counting the number there tells how many
    // codes went out to it.
    const auto codesSent = [this] { return readFile(server.dataDir() + "/outbox.txt").count("15550100"); };
    const qsizetype sent = codesSent();

    // Written differently from ann's number but with the same digits, so it still has to be found
    // as hers.
    Json reply = server.call(bob, "phone/set", {{"phone", "1 (555) 0100"}});
    EXPECT_EQ(reply["e"], "the number belongs to another account");
    // Nothing more was sent, so the owner of the number is not bothered with a code for someone
    // else's request.
    EXPECT_EQ(codesSent(), sent);
}

TEST_F(Accounts, ACodeWorksOnceForAWhileAndForAFewTries)
{
    const QString email = "ann@school.edu";
    const auto newCode = [&] {
        get(nobody, "email/request", {{"authId", email}});
        return server.lastCode(email);
    };
    // Tries the code and tells whether it was accepted. An accepted code is used up by the
    // question, and a wrong one costs a try.
    const auto isTaken = [&](const QString &code) {
        return !refuses(nobody, "email/verify", {{"authId", email}, {"emailCode", code}});
    };

    QString code = newCode();
    // One wrong try does not spoil the code, which works right after it, but only once.
    EXPECT_FALSE(isTaken("wrong"));
    EXPECT_TRUE(isTaken(code));
    EXPECT_FALSE(isTaken(code));

    code = newCode();
    // Moves the time of sending back by 16 minutes instead of waiting. The column counts seconds,
    // and a code of that age is no longer taken.
    runSql("UPDATE codes SET sentAt = sentAt - 16 * 60");
    EXPECT_FALSE(isTaken(code));

    code = newCode();
    // Five wrong tries use the code up, so that even the right one is refused afterwards.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(isTaken("wrong"));
    EXPECT_FALSE(isTaken(code));

    // These bring the test to six codes for the one address, and the seventh request is refused.
    for (int i = 0; i < 3; ++i)
        newCode();
    EXPECT_TRUE(refuses(nobody, "email/request", {{"authId", email}}));
}

TEST_F(Accounts, ACodeAskedAgainByTheAppThatUsedItIsTakenAgain)
{
    // The backend took the code but its answer was lost, and the app asks again with the same attempt.
    get(nobody, "phone/auth", {{"phone", "15550142"}});
    Json once = withPhone("15550142", server.lastCode("15550142"));
    // The attempt's id marks a repeated request as the same one, so a used code is accepted again
    // from it alone.
    once["attemptId"] = "run-1";
    const QString userId = get(nobody, "user/connect", once)["userId"].get<QString>();
    // The repeat must lead to the same account and not make a second one.
    EXPECT_EQ(get(nobody, "user/connect", once)["userId"], Json(userId));
    Json other = once;
    other["attemptId"] = "run-2";
    EXPECT_TRUE(refuses(nobody, "user/connect", other)) << "another device that learnt the code";
    // Without an id the request is not a repeat of anything, so the used code is refused as it is
    // for another id.
    other.erase("attemptId");
    EXPECT_TRUE(refuses(nobody, "user/connect", other));

    get(nobody, "email/request", {{"authId", "ann@example.org"}});
    const Json verify{
        {"authId", "ann@example.org"}, {"emailCode", server.lastCode("ann@example.org")}, {"attemptId", "run-1"}};
    get(nobody, "email/verify", verify);
    get(nobody, "email/verify", verify);

    const Account ann = server.createAccount("ann");
    get(ann, "phone/set", {{"phone", "15550143"}});
    // Verifying a number takes a repeat as well: get() expects success both times.
    const Json phoneCode{{"phoneCode", server.lastCode("15550143")}, {"attemptId", "run-1"}};
    get(ann, "phone/verify", phoneCode);
    get(ann, "phone/verify", phoneCode);
    // The request for a code is made inside the argument, so that the code exists before it is
    // read and sent. Signing in with the number must then lead to ann.
    EXPECT_EQ(get(nobody, "user/connect",
                  withPhone("15550143",
                            [&] {
                                get(nobody, "phone/auth", {{"phone", "15550143"}});
                                return server.lastCode("15550143");
                            }()))["userId"],
              Json(ann.userId))
        << "the number stays the account's";
}

TEST_F(Accounts, ACodeAskedForAgainUnderItsRequestIsNotSentAgain)
{
    // The backend sent the code but its answer was lost, and the app asks again under the same request: a second code
    // would make the first text that reaches the player wrong. A new request is a new code.
    const Account ann = server.createAccount("ann");
    const Account ben = server.createAccount("ben");
    // One way of asking for a code: who asks, where, with what, and the address under which the
    // code can be read back.
    struct Case
    {
        Account who;
        QString endpoint;
        Json body;
        QString address;
    };
    // These are four endpoints that send a code. Two of them take a phone number and two an e-mail
    // address, and one needs a signed-in account.
    const QList<Case> cases = {
        {nobody, "phone/auth", {{"phone", "15550150"}}, "15550150"},
        {ann, "phone/set", {{"phone", "15550151"}}, "15550151"},
        {nobody, "email/request", {{"authId", "cleo@example.org"}}, "cleo@example.org"},
        {nobody, "password/forgot", {{"authId", ben.email}}, ben.email},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.endpoint.toStdString());
        const auto ask = [&](const QString &request) {
            // A copy, so that the id of one request does not stay in the body for the next.
            Json body = each.body;
            if (!request.isEmpty())
                body["requestId"] = request;
            get(each.who, each.endpoint, body);
            return server.lastCode(each.address);
        };
        const QString first = ask("ask-1");
        ASSERT_FALSE(first.isEmpty());
        // Under the same id the last code sent is still the first one.
        EXPECT_EQ(ask("ask-1"), first);
        const QString second = ask("ask-2");
        EXPECT_NE(second, first);
        // A request without an id is never taken for a repeat, so it brings a new code.
        EXPECT_NE(ask({}), second);
    }
    // The code that stood is the one that signs in.
    get(nobody, "phone/auth", {{"phone", "15550152"}, {"requestId", "ask-3"}});
    // Read before the request is repeated below. If the repeat replaced the code, the sign-in with
    // this one would fail.
    const QString code = server.lastCode("15550152");
    get(nobody, "phone/auth", {{"phone", "15550152"}, {"requestId", "ask-3"}});
    EXPECT_FALSE(get(nobody, "user/connect", withPhone("15550152", code))["userId"].get<QString>().isEmpty());
}

TEST_F(Accounts, AResetShutsOutTheOldSessionsAndLeavesNoSecretBehind)
{
    const Account ann = server.createAccount("ann");
    // Opened with the old session before the reset, which has to close it.
    TestSocket socket(server, ann);
    EXPECT_TRUE(refuses(nobody, "password/forgot", {{"authId", "who@example.org"}}));
    get(nobody, "password/forgot", {{"authId", "ANN@example.org"}});
    const QString code = server.lastCode(ann.email);
    const auto reset = [&](const QString &password, const QString &emailCode) {
        return Json{{"authId", ann.email}, {"authToken", password}, {"emailCode", emailCode}};
    };

    // Neither the wrong code nor the short password uses up the right code, which is accepted
    // next.
    EXPECT_TRUE(refuses(nobody, "password/reset", reset("a new password", "wrong")));
    EXPECT_TRUE(refuses(nobody, "password/reset", reset("short", code)));
    get(nobody, "password/reset", reset("a new password", code));
    // The app heard no answer, and asks again: the code is still right, for that password only.
    get(nobody, "password/reset", reset("a new password", code));
    EXPECT_TRUE(refuses(nobody, "password/reset", reset("another password", code)));

    // The server closes the socket on its own time, so this waits for it.
    EXPECT_TRUE(waitUntil([&] { return !socket.isOpen(); }));
    EXPECT_TRUE(refuses(ann, "friends/get", Json::object()));
    EXPECT_TRUE(refuses(nobody, "user/connect", withEmail("signIn", ann.email, ann.password)));
    // The new session is kept to be searched for below, along with the old one and both passwords.
    const QString session
        = get(nobody, "user/connect", withEmail("signIn", ann.email, "a new password"))["session"].get<QString>();

    QByteArray written = server.log().toUtf8();
    // The code is looked for in the log alone, before the files are added, because the server's
    // outbox in the data folder holds the codes it sent.
    EXPECT_FALSE(written.contains(code.toUtf8()));
    for (QDirIterator files(server.dataDir(), QDir::Files); files.hasNext();) {
        written += readFile(files.next());
        // Each file in the data folder has to be closed to the group and to others.
        EXPECT_FALSE(files.fileInfo().permissions() & (QFile::ReadGroup | QFile::ReadOther)) << files.fileName();
    }
    // Shows that the searched text does include the stored password hashes. Without that, finding
    // no secret in it would prove little.
    EXPECT_TRUE(written.contains("$argon2id$"));
    for (const QString &secret : {ann.password, ann.session, session, QString("a new password")})
        EXPECT_FALSE(written.contains(secret.toUtf8())) << secret;
}

TEST_F(Accounts, ADeviceTokenStaysWithTheAccountThatRegisteredIt)
{
    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
    const Json device = {{"type", "android"}, {"token", "anns-phone"}};
    const QString first = get(ann, "notification/add", device)["arn"].get<QString>();
    // Registering the same device again replaces its arn: the first one no longer removes
    // anything, the second one does.
    const QString again = get(ann, "notification/add", device)["arn"].get<QString>();

    EXPECT_TRUE(refuses(bob, "notification/add", device));
    EXPECT_TRUE(refuses(ann, "notification/remove", {{"arn", first}}));
    get(ann, "notification/remove", {{"arn", again}});
    // Once ann has removed the device, its token is free, and bob can register it.
    EXPECT_FALSE(get(bob, "notification/add", device)["arn"].get<QString>().isEmpty());
}

TEST_F(Accounts, WrongPasswordsSlowDownWithoutLockingTheOwnerOut)
{
    const Account ann = server.createAccount("ann");
    const Account bob = server.createAccount("bob");
    struct Try
    {
        bool isIn;
        qint64 ms;
    };
    // Signs in as if from the given source and measures the time. The server takes the address
    // from X-Real-IP, so one machine can play several.
    const auto signIn = [this](const Account &account, const QString &password, const QByteArray &source) {
        QElapsedTimer clock;
        clock.start();
        const auto answer = server.http("POST", "/tandor/user/connect", {"X-Real-IP: " + source},
                                        toUtf8(withEmail("signIn", account.email, password)));
        return Try{parseJson(answer.body)["r"] == "s", clock.elapsed()};
    };

    // This success makes the address a known one for ann. The last check of the test depends on
    // it.
    EXPECT_TRUE(signIn(ann, ann.password, "203.0.113.20").isIn) << "the owner's own device";
    QList<qint64> waits;
    // Five wrong tries cost no extra wait. The sixth waits about 1 second, the seventh 2 and the
    // next one 4, and the checks allow 100 ms less.
    for (int i = 0; i < 7; ++i) {
        const Try wrong = signIn(ann, "wrong password", "198.51.100.1");
        EXPECT_FALSE(wrong.isIn);
        waits.append(wrong.ms);
    }
    EXPECT_LT(waits[0], 1000);
    EXPECT_GE(waits[6], 1900) << "each try past the fifth waits twice as long as the one before";

    // Another account from the guessing source waits too, since the source is slowed as well as
    // the account.
    const Try sameSource = signIn(bob, bob.password, "198.51.100.1");
    EXPECT_TRUE(sameSource.isIn);
    EXPECT_GE(sameSource.ms, 3900);
    // Now the account is the guessed one and the source is new. The right password is still
    // accepted, only later.
    const Try owner = signIn(ann, ann.password, "203.0.113.9");
    EXPECT_TRUE(owner.isIn);
    EXPECT_GE(owner.ms, 3900);
    EXPECT_LT(signIn(ann, ann.password, "203.0.113.9").ms, 1000) << "the owner's success ends the slowing down";

    // Slows ann's account down again, from a source not used before, now that her success has
    // ended the first slowing down.
    for (int i = 0; i < 7; ++i)
        signIn(ann, "wrong password", "198.51.100.3");
    const Try ownDevice = signIn(ann, ann.password, "203.0.113.20");
    EXPECT_TRUE(ownDevice.isIn);
    EXPECT_LT(ownDevice.ms, 1000) << "a device that signed in before is not slowed by others' guesses";
}

TEST_F(Accounts, SignUpsAreSlowedAndBoundedAndNeverHoldUpASignIn)
{
    const Account ann = server.createAccount("ann");
    // Sends the request by hand and returns without reading the answer, so that many sign-ups can
    // be under way at once.
    const auto startSignUp = [this](QTcpSocket &client, const QString &email, const QByteArray &source) {
        const QByteArray body = toUtf8(withEmail("signUp", email, "long enough"));
        client.connectToHost(QHostAddress::LocalHost, server.port());
        ASSERT_TRUE(client.waitForConnected());
        client.write("POST /tandor/user/connect HTTP/1.1\r\nHost: x\r\nX-Real-IP: " + source
                     + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        client.waitForBytesWritten();
    };
    // Reads until the member "r" has come, or until 30 seconds pass without new data. The answer
    // may arrive in several pieces.
    const auto answerOf = [](QTcpSocket &client) {
        QByteArray answer = client.readAll();
        while (!answer.contains("\"r\":") && client.waitForReadyRead(30'000))
            answer += client.readAll();
        return answer;
    };
    const QByteArray throttled = "too many new passwords at once; try again in a minute";

    // Many at once from one source: all but a few get the throttle's answer at once.
    std::list<QTcpSocket> together(10);
    // Runs on through both groups, so no address is used twice. The crowd gets 11 to 50, which
    // also makes its sources differ.
    int number = 0;
    for (QTcpSocket &client : together)
        startSignUp(client, QString("together%1@example.org").arg(++number), "198.51.100.1");
    int refused = 0;
    for (QTcpSocket &client : together)
        refused += answerOf(client).contains(throttled) ? 1 : 0;
    // At least half of the ten must be turned away, though how many exactly depends on timing.
    EXPECT_GE(refused, 5);

    // Many at once from many sources: the queue of hashes stays short, and a sign-in goes ahead of it.
    std::list<QTcpSocket> crowd(40);
    for (QTcpSocket &client : crowd) {
        ++number;
        startSignUp(client, QString("crowd%1@example.org").arg(number), "203.0.113." + QByteArray::number(number));
    }
    // Sent while the crowd's sign-ups are still under way. Those left without an answer when it
    // returns show that it did not wait its turn behind them.
    EXPECT_EQ(server.call("user/connect", withEmail("signIn", ann.email, ann.password))["r"], "s");
    // A socket counts as unanswered if it holds no data and none has arrived by now. The wait of 0
    // only looks and does not block.
    int unanswered = 0;
    for (QTcpSocket &client : crowd)
        unanswered += client.bytesAvailable() == 0 && !client.waitForReadyRead(0) ? 1 : 0;
    EXPECT_GE(unanswered, 4) << "the sign-in waited for the sign-ups before it";
    refused = 0;
    for (QTcpSocket &client : crowd)
        refused += answerOf(client).contains(throttled) ? 1 : 0;
    // Here each source sends one sign-up, so it is the number of them together that has at least
    // 20 of the 40 turned away.
    EXPECT_GE(refused, 20);

    // One after the other from one source: past the first few, each waits longer than the one before.
    QList<qint64> waits;
    // Each sign-up waits for its answer before the next starts. The first ten are free, the
    // eleventh waits about 1 second and the twelfth 2, and a source is used that has no sign-ups
    // yet.
    for (int i = 0; i < 12; ++i) {
        QElapsedTimer clock;
        clock.start();
        QTcpSocket client;
        startSignUp(client, QString("series%1@example.org").arg(i), "198.51.100.2");
        EXPECT_TRUE(answerOf(client).contains("\"r\":\"s\"")) << i;
        waits.append(clock.elapsed());
    }
    EXPECT_LT(waits[0], 1000);
    EXPECT_GE(waits[11], 1900) << "each sign-up past the tenth waits twice as long as the one before";
}

// Eight sources, each past its free sign-ups, start two more each: their waits hold none of the hashes' slots.
TEST_F(Accounts, ASignUpThatWaitsOutItsSlowingDownKeepsNobodyOut)
{
    int number = 0;
    // Sends the given number of sign-ups from each source and returns the open sockets with the
    // answers unread.
    const auto signUps = [&](int each, int sources) {
        // A list, because sockets can be neither copied nor moved, and a list keeps its elements
        // where they are.
        std::list<QTcpSocket> clients;
        for (int source = 0; source < sources; ++source) {
            for (int i = 0; i < each; ++i) {
                const QByteArray body
                    = toUtf8(withEmail("signUp", QString("s%1@example.org").arg(++number), "long enough"));
                QTcpSocket &client = clients.emplace_back();
                client.connectToHost(QHostAddress::LocalHost, server.port());
                EXPECT_TRUE(client.waitForConnected());
                client.write("POST /tandor/user/connect HTTP/1.1\r\nHost: x\r\nX-Real-IP: 198.51.100."
                             + QByteArray::number(source) + "\r\nContent-Length: " + QByteArray::number(body.size())
                             + "\r\n\r\n" + body);
                client.waitForBytesWritten();
            }
        }
        return clients;
    };
    const auto answerOf = [](QTcpSocket &client) {
        QByteArray answer = client.readAll();
        while (!answer.contains("\"r\":") && client.waitForReadyRead(30'000))
            answer += client.readAll();
        return answer;
    };
    // Ten rounds with one sign-up from each of eight sources use up the ten free ones, 80 accounts
    // in all. Each round is answered in full before the next, so that the throttle for many at
    // once stays out of it.
    for (int round = 0; round < 10; ++round) {
        for (QTcpSocket &client : signUps(1, 8))
            EXPECT_TRUE(answerOf(client).contains("\"r\":\"s\"")) << round;
    }
    // The eleventh and twelfth sign-up of each source, 16 in all, which now wait out their slowing
    // down.
    std::list<QTcpSocket> waiting = signUps(2, 8);
    {
        const QByteArray body = toUtf8(withEmail("signUp", "newcomer@example.org", "long enough"));
        // Comes from a source with no sign-ups yet, and must succeed while the others are waiting.
        // If their waits held places in the queue, it would be turned away.
        const auto answer = server.http("POST", "/tandor/user/connect", {"X-Real-IP: 192.0.2.77"}, body);
        EXPECT_EQ(parseJson(answer.body)["r"], "s") << answer.body.data();
    }
    // Lets the waiting sign-ups come to their end before the sockets are closed. What they answer
    // does not matter here.
    for (QTcpSocket &client : waiting)
        answerOf(client);
}

} // namespace
