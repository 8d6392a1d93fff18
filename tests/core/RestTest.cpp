/*
 * Checks the wrappers of NetworkAPIManager from both ends: the request that goes out and what is
 * made of the reply. RestTest compares verb, path, cookie and body with a written-out line, then
 * answers with data in which a wrongly read key shows. ShapeTest takes a minimal good answer apart
 * piece by piece and expects each damaged form to be a bad answer. All of it runs against the fake
 * backend, and the checks let frames() pass between a reply and the look at its result.
 */
#include "Outcome.h"
#include "core/net/ReplyError.h"
#include "support/TestLog.h"
#include "support/core/CoreTest.h"

using Api = NetworkAPIManager;

// Each test starts with a user signed in. That makes the cookie worth checking: a request without
// one leaves it out by choice, not for want of a session.
class RestTest : public CoreTest
{
protected:
    RestTest() { holdUser(me()); }

    /// The newest request as "VERB path [cookie] [body]".
    QString lastRequest() const
    {
        const auto request = backend.requests().last();
        EXPECT_EQ(request.headers["Content-Type"], "application/json");
        QStringList parts = {request.verb, request.path};
        // The word stands in for the cookie's text, which is checked here. An expected line
        // without it, such as "GET time/get", therefore also states that no cookie was sent.
        if (request.headers.contains("Cookie")) {
            EXPECT_EQ(request.headers["Cookie"], "userId=me;session=my-session");
            parts << "cookie";
        }
        // An empty body leaves a space at the end, which trimmed() takes off: "GET friends/get
        // cookie " becomes "GET friends/get cookie".
        return (parts << request.body).join(' ').trimmed();
    }

    // The overloads of show() turn whatever an endpoint reports into text, by the one field that
    // identifies the record. The type of the callback's argument picks the overload, so a new
    // result type needs one of its own.
    static QString show(bool flag) { return flag ? "true" : "false"; }
    static QString show(qint64 number) { return QString::number(number); }
    static QString show(const QString &text) { return text; }
    static QString show(const Json &data) { return Parser::getString(data, "url"); }
    static QString show(const User &user) { return user.userId; }
    static QString show(const Room &room) { return room.roomId; }
    // The length is enough for a list, because each list in the answer of check() has a length of
    // its own.
    template<class R>
    static QString show(const QList<R> &records)
    {
        return QString("%1 records").arg(records.size());
    }

    // Calls the endpoint, compares the request, answers it and compares what the success callback
    // got. The results are joined by a bar, so a callback that ran twice shows as "me|me" and one
    // that never ran as an empty text.
    template<class... Parameters, class... Arguments>
    void check(const QString &request, const char *result, void (*endpoint)(Parameters...), Arguments... arguments)
    {
        SCOPED_TRACE(request.toStdString());
        // Every key holds something else, so reading the wrong one shows; each list holds records of its kind.
        static const Json data = [] {
            Json data = parseJson(R"({"userId": "me", "session": "S", "username": "u", "name": "N", "roomId": "R",
                "channelId": "C", "url": "L", "arn": "A", "challengeId": "H", "appVersion": "V", "phone": "P",
                "timeInMilliSeconds": 1700000000000, "items": [], "isBlockedBy": true, "isUserExists": true})");
            // Each list is paired with the key that identifies its records. The order here fixes
            // the lengths that the tests expect, so a new list belongs at the end.
            const std::pair<const char *, const char *> lists[]
                = {{"users", "userId"}, {"messages", "messageId"}, {"channels", "channelId"},
                   {"rooms", "roomId"}, {"events", "eventId"},     {"channelFilters", "channelFilter"},
                   {"contacts", "n"},   {"videos", "url"}};
            // The lists grow by one: users get 1 record, messages 2, channels 3, and so on up to 8
            // videos. A wrapper that reads rooms instead of channels reports "4 records" where 3
            // are expected.
            for (int count = 1; const auto &[list, id] : lists) {
                // The empty username and name are there for the lists of users, whose records are
                // refused without them.
                for (int i = 0; i < count; ++i)
                    data[list].push_back({{id, QString::number(i + 1)}, {"username", ""}, {"name", ""}});
                ++count;
            }
            return data;
        }();
        QStringList results;
        // The endpoint's own parameters come first and the two callbacks last. No error callback
        // is given, so a failure shows as an empty result.
        endpoint(arguments..., {&owner, [&](const auto &value) { results << show(value); }}, {});
        EXPECT_EQ(lastRequest(), request);
        // A player's record counts their unread "messages", which only the conversation's answer lists.
        const QString path = backend.requests().last().path;
        // The data is shared by later calls, so the key is taken out of a copy.
        Json answer = data;
        if (path != "messages/get")
            answer.erase("messages");
        backend.reply(path, answer);
        frames();
        EXPECT_EQ(results.join('|'), result);
    }

    // Means nothing to the client: it has to turn up in the body unchanged.
    const Json in = {{"k", 1}};
};

TEST_F(RestTest, SocialEndpoints)
{
    // The id asked for is the one in the shared answer. A record of another user would be a bad
    // answer, as ShapeTest shows.
    check(R"(POST user/get cookie {"userId":"me"})", "me", Api::getUser, Json{{"userId", "me"}});
    check(R"(POST users/get cookie {"k":1})", "1 records", Api::getUsers, in);
    check("POST users/connected/get cookie", "1 records", Api::getConnectedUsers);
    // N is the name in the shared answer and me the user signed in, so the reply fits what was
    // saved.
    check(R"(POST user/set cookie {"name":"N"})", "me", Api::setUser, Json{{"name", "N"}});
    check(R"(POST friend/invite cookie {"k":1})", "true", Api::inviteFriend, in);
    check(R"(POST invite/set cookie {"k":1})", "true", Api::setInvite, in);
    check("GET invites/get cookie", "1 records", Api::getInvites);
    check(R"(POST friend/remove cookie {"k":1})", "true", Api::removeFriend, in);
    check("GET friends/get cookie", "1 records", Api::getFriends);
    check(R"(POST connection/set cookie {"connectionId":"a","channelId":"b"})", "true", Api::setConnectionChannelId,
          "a", "b");
    check(R"(POST block/add cookie {"blockUserId":"a"})", "true", Api::addBlock, "a");
    check("GET blocks/get cookie", "1 records", Api::getBlocks);
    check(R"(POST block/remove cookie {"blockUserId":"a"})", "true", Api::removeBlock, "a");
    check(R"(POST block/by cookie {"blockUserId":"a"})", "true", Api::isBlockedBy, "a");
    check(R"(POST flag/add cookie {"flagUserId":"a"})", "true", Api::flagUser, "a");
    check(R"(POST user/wave cookie {"k":1})", "true", Api::waveUser, in);
    check(R"(POST message/send cookie {"k":1})", "true", Api::sendMessage, in);
    check(R"(POST message/remove cookie {"messageId":"a"})", "true", Api::removeMessage, "a");
    check(R"(GET messages/get cookie {"k":1})", "2 records", Api::getMessages, in);
}

TEST_F(RestTest, RoomEndpoints)
{
    // Built from a filter alone. It still goes out with an empty list of users, whereas
    // channelfilteruser/add sends nothing but the filter.
    const Channel table(Json{{"channelFilter", "club"}});
    check(R"(POST channelevents/subscribe cookie {"channelIds":"a,b"})", "true", Api::subscribeChannelEvents, "a,b");
    check("POST channelevents/unsubscribe cookie", "true", Api::unsubscribeChannelEvents);
    check(R"(POST channel/get cookie {"k":1})", "C", Api::getChannel, in);
    check("GET channel/new cookie", "C", Api::newChannel);
    check(R"(POST channels/get/ cookie {"k":1})", "3 records", Api::getChannels, in);
    check(R"(POST channel/add cookie {"channelFilter":"club","users":[]})", "C", Api::addChannel, table);
    check(R"(POST channel/remove cookie {"channelFilter":"club","users":[]})", "C", Api::removeChannel, table);
    // A null Json goes out as an empty object, not as the word null.
    check("GET rooms/get cookie {}", "4 records", Api::getRooms, Json());
    check(R"(POST room/get cookie {"roomId":"R"})", "R", Api::getRoom, Json{{"roomId", "R"}});
    check(R"(POST channelfilteruser/add cookie {"channelFilter":"club"})", "true", Api::addChannelFilterUser,
          ChannelFilter(table));
    check("POST channelfilteruser/get cookie", "6 records", Api::getChannelFiltersByUserId);
    check(R"(POST events/get cookie {"k":1})", "5 records", Api::getClubEvents, in);
}

TEST_F(RestTest, ContentEndpoints)
{
    check(R"(POST content/get cookie {"k":1})", "L", Api::getContent, in);
    check(R"(POST content/new cookie {"k":1})", "L", Api::newContent, in);
    check("POST contacts/get cookie", "7 records", Api::getContacts);
    // From here to the end of this test, the requests carry no cookie although a user is signed
    // in.
    check(R"(POST config/get {"os":"ios"})", "V", Api::getConfig, "ios");
    check("GET time/get", "1700000000000", Api::getTime);
    check("GET laughchallenge/video/new", "L", Api::getNewLaughChallengeVideo);
    check("GET flinchchallenge/video/new", "L", Api::getNewFlinchChallengeVideo);
    check("GET flinchchallenge/challengeId/new", "H", Api::getNewLaughChallengeChallengeId);
    check("GET flinchchallenge/challengeId/new", "H", Api::getNewFlinchChallengeChallengeId);
    // An id becomes part of the path, so the characters that would change its meaning are escaped:
    // / turns into %2F, ? into %3F and # into %23. The two dots may stay, since they are no longer
    // a segment by themselves.
    check("GET flinchchallenge/videos/get/..%2Fuser%3Fx%23", "8 records", Api::getFlinchChallengeVideos, "../user?x#");
    // Two dots alone hold nothing to escape, yet as a segment they would lead to the parent path.
    // They are left out.
    check("GET flinchchallenge/videos/get/", "8 records", Api::getFlinchChallengeVideos, "..");
    // The id is escaped in the path and unchanged in the body. The callback gets as many videos as
    // were sent, not the 8 of the reply: one here, none in the next call.
    check(R"(POST laughchallenge/videos/add/a%2Fb {"challengeId":"a/b","videos":[{"url":""}]})", "1 records",
          Api::addLaughChallengeVideos, "a/b", QList<Video>(1));
    check(R"(POST flinchchallenge/videos/add/a {"challengeId":"a","videos":[]})", "0 records",
          Api::addFlinchChallengeVideos, "a", QList<Video>());
}

TEST_F(RestTest, AccountEndpoints)
{
    // The calls that lead to a session go out without a cookie: sign-in, password, mail, the check
    // for an existing user and phone/auth. Those that change or read the phone or the
    // notifications of a signed-in user carry it.
    check(R"(POST user/connect {"k":1})", "me", Api::connectUser, in);
    check(R"(POST user/connect {"version":"0.0.2"})", "me", Api::connectAnonymousUser);
    check(R"(POST password/forgot {"k":1})", "true", Api::forgotPassword, in);
    check(R"(POST password/reset {"k":1})", "me", Api::resetPassword, in);
    check(R"(POST email/request {"authId":"a"})", "true", Api::requestEmail, "a");
    // The same on every try, so that the backend knows a code asked again after a lost answer.
    const QString attempt = Api::attemptId();
    check(QString(R"(POST email/verify {"authId":"a","emailCode":"1","attemptId":"%1"})").arg(attempt), "true",
          Api::verifyEmail, "a", "1");
    check(R"(POST user/exists {"k":1})", "true", Api::isUserExists, in);
    check("GET phone/get cookie", "P", Api::getPhone);
    check(R"(POST phone/set cookie {"phone":"5","requestId":"R"})", "true", Api::setPhone, "5", "R");
    check(QString(R"(POST phone/verify cookie {"phoneCode":"1","attemptId":"%1"})").arg(attempt), "true",
          Api::verifyPhone, "1");
    check(R"(POST phone/auth {"phone":"5","requestId":"R"})", "true", Api::authPhone, "5", "R");
    // The arn reported here is the kind of id that notification/remove sends.
    check(R"(POST notification/add cookie {"type":"","token":"t"})", "A", Api::registerPushNotification, "t");
    check(R"(POST notification/remove cookie {"arn":"a"})", "true", Api::deregisterPushNotification, "a");
}

// The envelope is the body's r, e and data. With r as "s" and data of the right kind, a reply is a
// success even at status 500; with r as "f", a status of 200 does not save it.
TEST_F(RestTest, TheEnvelopeDecidesAndTheStatusDoesNot)
{
    // Each reply stands beside the error expected, and nullopt means success. "no such user"
    // reaches the caller as the server wrote it, while the texts about overload and too many
    // requests are replaced by "bad answer" and "busy".
    const std::pair<HttpResponse, std::optional<QString>> cases[] = {
        {{500, R"({"r": "s", "data": {"users": []}})"}, std::nullopt},
        {{200, R"({"r": "s", "data": {"users": []}})"}, std::nullopt},
        {{200, R"({"r": "s", "data": {"users": 5}})"}, "bad answer"},
        {{200, R"({"r": "s", "data": [1]})"}, "bad answer"},
        {{200, R"({"r": "f", "e": "no such user"})"}, "no such user"},
        {{200, R"({"e": 5, "data": {"users": []}})"}, "bad answer"},
        {{200, "[]"}, "bad answer"},
        {{502, "<h1>Bad gateway</h1>"}, "bad answer"},
        {{503, R"({"r": "f", "e": "overloaded"})"}, "bad answer"},
        {{429, R"({"r": "e", "e": "too many requests; try again in 3 s"})"}, "busy"},
    };
    for (const auto &[response, error] : cases) {
        SCOPED_TRACE(response.body.constData());
        backend.respond("friends/get", response);
        Outcome<QList<User>> friends;
        Api::getFriends(friends.onSuccess(), friends.onError());
        frames();
        EXPECT_EQ(friends.error, error);
        // Ties the two together: an empty list has arrived in exactly those cases where no error
        // is expected.
        EXPECT_EQ(friends.value && friends.value->isEmpty(), !error);
    }
}

TEST_F(RestTest, NoFormOfReplyPutsASessionInTheLog)
{
    // The token stands behind an escaped quote, in JSON that breaks off, and in a page that is no
    // JSON at all. Hiding it by parsing the reply would work for the first alone, and a search up
    // to the next quote would miss that one.
    for (const char *body : {R"({"r":"s","data":{"users":[{"session" : "a\"TOKEN","name":"Shown"}]}})",
                             R"({"r":"s","data":{"session":"TOKEN)", "<p>Bad cookie: userId=me;session=TOKEN</p>"}) {
        backend.respond("friends/get", {200, body});
        Api::getFriends({});
        frames();
    }
    // Shows that replies are logged in the first place. Without this, the check for TOKEN would
    // also pass on an empty log.
    EXPECT_TRUE(TestLog::text().contains("Shown"));
    EXPECT_FALSE(TestLog::text().contains("TOKEN"));
}

TEST_F(RestTest, ContactsGoOutOnceEachWithoutTheirCountryCode)
{
    QList<Contact> contacts(3);
    contacts[0].name = "Ann";
    // +15550001111 goes out as 5550001111. The mail address is no number and is dropped. +1555 is
    // too short to hold a country code and a number, so it stays whole.
    contacts[0].phoneNumbers = QStringList{"+15550001111", "ann@example.org", "+1555"};
    contacts[1].name = "Bob";
    // The first is Ann's number without the plus; it was sent with her and is not sent again. The
    // second has twelve digits, one more than a 1 followed by ten, so its 1 is not taken for a
    // country code.
    contacts[1].phoneNumbers = QStringList{"15550001111", "155500022223"};
    Api::setContacts(contacts, {});
    EXPECT_EQ(lastRequest(),
              R"(POST contacts/set cookie {"contacts":[{"n":"Ann","p":"5550001111"},)"
              R"({"n":"Ann","p":"+1555"},{"n":"Bob","p":"155500022223"}]})");
    // The caller's list is rewritten as well, even for a number that was left out as a repeat, so
    // its numbers can be compared with those sent.
    EXPECT_EQ(contacts[1].phoneNumbers.first(), "5550001111");
}

namespace {

/// The same, of another kind: a number for a text, a text for a number or a flag, an object for a list.
Json ofAnotherKind(const Json &value)
{
    if (value.is_string())
        return 5;
    if (value.is_array())
        return Json::object();
    if (value.is_object())
        return Json::array();
    // A number, a flag or null is left here, and a text is none of them.
    return "5";
}

/// `whole` with one thing that it needs taken out or turned into something else, in every way.
QList<Json> lacking(const Json &whole)
{
    // An answer {"users":[{"userId":"u"}]} gives five results: {} without the list, users as an
    // object, and then users holding {}, {"userId":5} or a bare 5. A plain value or an empty list
    // gives none, which ends the recursion.
    QList<Json> all;
    if (whole.is_object()) {
        for (const auto &[key, value] : whole.items()) {
            // Each result starts from an untouched copy, so it has exactly one thing wrong and a
            // reply that is taken points at one missing check.
            Json without = whole;
            without.erase(key);
            Json wrong = whole;
            wrong[key] = ofAnotherKind(value);
            all << without << wrong;
            // The damage inside a value is put back under its key, with everything around it
            // intact.
            for (const Json &inner : lacking(value)) {
                Json changed = whole;
                changed[key] = inner;
                all << changed;
            }
        }
    } else if (whole.is_array() && !whole.empty()) {
        // The first record stands for all, so the answers given to expectCarries need no more than
        // one in a list.
        for (const Json &inner : lacking(whole[0]))
            all << Json::array({inner});
        // A list of the right kind whose record is a number: a check that stops at the list itself
        // would let it through.
        all << Json::array({5});
    }
    return all;
}

} // namespace

// Answers with a reply of the test's choice and looks only at whether the caller hears of success
// or of an error; the request is not compared. The user signed in by RestTest matters here too,
// since the reply to user/set must be about that user.
class ShapeTest : public RestTest
{
protected:
    /// What the endpoint's success gets to its caller: "ok", or the error.
    template<class... Parameters, class... Arguments>
    QString outcome(const QString &path, const QByteArray &reply, void (*endpoint)(Parameters...),
                    Arguments... arguments)
    {
        // Set before the call, because respond() prepares the answer to a coming request, whereas
        // reply() in check() answers one that has been made.
        backend.respond(path, {200, reply});
        // Stays if neither callback runs. No expectation accepts it, so a reply that is silently
        // swallowed fails as well.
        QString got = "nothing";
        endpoint(arguments..., {&owner, [&] { got = "ok"; }}, {&owner, [&](const QString &error) { got = error; }});
        frames();
        return got;
    }

    /// The least that the backend's success carries is taken; a success that lacks any of it, or holds it as
    /// something else, is a bad answer, as is one with no data or data that is no object.
    template<class... Parameters, class... Arguments>
    void expectCarries(const QString &path, const Json &least, void (*endpoint)(Parameters...), Arguments... arguments)
    {
        SCOPED_TRACE(path.toStdString());
        // The undamaged answer has to pass first. Otherwise the failures below could come from
        // something else that is missing, and would prove nothing.
        EXPECT_EQ(outcome(path, toUtf8({{"r", "s"}, {"data", least}}), endpoint, arguments...), "ok");
        QList<QByteArray> replies{R"({"r":"s"})", R"({"r":"s","data":[]})", R"({"r":"s","data":"ok"})"};
        for (const Json &data : lacking(least))
            replies << toUtf8({{"r", "s"}, {"data", data}});
        // The arguments serve every round, so they are passed on as they are and never moved from.
        for (const QByteArray &reply : replies)
            EXPECT_EQ(outcome(path, reply, endpoint, arguments...), ReplyError::badAnswer) << reply.constData();
    }

    /// A success that needs to carry nothing is one, whatever data comes with it.
    template<class... Parameters, class... Arguments>
    void expectCarriesNothing(const QString &path, void (*endpoint)(Parameters...), Arguments... arguments)
    {
        SCOPED_TRACE(path.toStdString());
        // Data that is a list is taken here, though expectCarries has the same reply refused:
        // where nothing is read, its shape does not matter.
        for (const QByteArray reply : {R"({"r":"s"})", R"({"r":"s","data":[]})", R"({"r":"s","data":{}})"})
            EXPECT_EQ(outcome(path, reply, endpoint, arguments...), "ok") << reply.constData();
    }

    // The least that a user's record may hold. The two names can be empty but not absent, which
    // lacking() tests by removing each.
    static Json player(const QString &userId) { return {{"userId", userId}, {"username", ""}, {"name", ""}}; }
};

TEST_F(ShapeTest, EveryEndpointsSuccessCarriesWhatItsCallerUsesOrIsABadAnswer)
{
    const Json ann = player("ann");
    const Json users{{"users", {ann}}};
    expectCarries("user/get", ann, Api::getUser, Json{{"userId", "ann"}});
    expectCarries("users/get", users, Api::getUsers, Json{{"search", "a"}});
    expectCarries("users/connected/get", users, Api::getConnectedUsers);
    expectCarries("invites/get", users, Api::getInvites);
    expectCarries("friends/get", users, Api::getFriends);
    expectCarries("blocks/get", users, Api::getBlocks);
    // urlPhoto is required because the request sets it; the call in RestTest that sends only a
    // name does without. Its value may differ from the one sent, as it does here, while the id
    // must be that of the user signed in.
    expectCarries("user/set", Json{{"userId", "me"}, {"username", "me"}, {"name", "Ann"}, {"urlPhoto", ""}},
                  Api::setUser, Json{{"name", "Ann"}, {"urlPhoto", "https://photos.test/1.jpg"}});
    expectCarries("block/by", Json{{"isBlockedBy", false}}, Api::isBlockedBy, "ann");
    expectCarries("messages/get", Json{{"messages", {{{"messageId", "1"}}}}}, Api::getMessages,
                  Json{{"fromUserId", "ann"}});
    expectCarries("channel/get", Json{{"channelId", "t1"}}, Api::getChannel, Json{{"userId", "ann"}});
    expectCarries("table/get", Json{{"channelName", ""}}, Api::getTableName, "t1");
    expectCarries("channel/new", Json{{"channelId", "t1"}}, Api::newChannel);
    expectCarries("channels/get/", Json{{"channels", {{{"channelId", "t1"}}}}}, Api::getChannels, Json::object());
    expectCarries("channel/add", Json{{"channelId", "t1"}}, Api::addChannel, Channel());
    expectCarries("channel/remove", Json{{"channelId", "t1"}}, Api::removeChannel, Channel());
    expectCarries("rooms/get", Json{{"rooms", {{{"roomId", "r1"}}}}}, Api::getRooms, Json::object());
    expectCarries("room/get", Json{{"roomId", "r1"}}, Api::getRoom, Json{{"roomId", "r1"}});
    expectCarries("channelfilteruser/get", Json{{"channelFilters", {{{"channelFilter", "vorenta"}}}}},
                  Api::getChannelFiltersByUserId);
    expectCarries("events/get", Json{{"events", {{{"eventId", "e1"}}}}}, Api::getClubEvents, Json::object());
    // The list may be empty but has to be a list: a reply without items, or with an object in
    // their place, is refused.
    expectCarries("content/get", Json{{"items", Json::array()}}, Api::getContent, Json{{"contentId", "c"}});
    expectCarries("content/new", Json{{"url", "https://photos.test/1.jpg"}}, Api::newContent, Json::object());
    expectCarries("contacts/get", Json{{"contacts", Json::array()}}, Api::getContacts);
    // Here a user's record must also name the phone, on top of what the other lists of users need.
    Json found = ann;
    found["phone"] = "5550001111";
    expectCarries("contacts/users", Json{{"users", {found}}}, Api::getContactUsers, QStringList{"5550001111"});
    expectCarries("config/get", Json{{"appVersion", ""}}, Api::getConfig, "ios");
    expectCarries("time/get", Json{{"timeInMilliSeconds", 1700000000000}}, Api::getTime);
    expectCarries("laughchallenge/video/new", Json{{"url", "https://clips.test/1.mp4"}},
                  Api::getNewLaughChallengeVideo);
    expectCarries("flinchchallenge/video/new", Json{{"url", "https://clips.test/1.mp4"}},
                  Api::getNewFlinchChallengeVideo);
    expectCarries("flinchchallenge/challengeId/new", Json{{"challengeId", "h"}}, Api::getNewFlinchChallengeChallengeId);
    expectCarries("flinchchallenge/videos/get/h", Json{{"videos", {{{"url", "https://clips.test/1.mp4"}}}}},
                  Api::getFlinchChallengeVideos, "h");
    // A sign-in is worthless without a session, so user/connect has to bring one. The answer to
    // password/reset is taken without.
    Json signedIn = player("me");
    signedIn["session"] = "s";
    expectCarries("user/connect", signedIn, Api::connectUser, Json::object());
    expectCarries("password/reset", player("me"), Api::resetPassword, Json::object());
    expectCarries("user/exists", Json{{"isUserExists", false}}, Api::isUserExists, Json{{"username", "ann"}});
    expectCarries("phone/get", Json{{"phone", ""}}, Api::getPhone);
    expectCarries("notification/add", Json{{"arn", "a"}}, Api::registerPushNotification, "token");

    // Another record than the one asked for answers nothing, and neither does an empty name or an empty list's
    // record of the wrong kind.
    const std::tuple<const char *, const char *> others[] = {
        {"user/get", R"({"userId":"bob","username":"","name":""})"},
        {"user/set", R"({"userId":"bob","username":"","name":"Ann"})"},
        {"room/get", R"({"roomId":"r2"})"},
        {"channel/new", R"({"channelId":""})"},
        {"rooms/get", R"({"rooms":[{"roomId":"r1","channels":[{"channelId":5}]}]})"},
        {"room/get", R"({"roomId":"r1","users":[{"userId":"ann","name":"Ann"}]})"},
        {"channels/get/", R"({"channels":[{"channelId":"t1","users":{}}]})"},
        {"friends/get", R"({"users":[{"userId":"ann","username":"ann","name":"Ann","isOnline":"yes"}]})"},
    };
    // These are successes with every key in place at the top; what is wrong is a value or
    // something further in, which lacking() does not produce from the answers above. isOnline
    // shows one more rule: a record may do without it, but once there it must be a flag.
    for (const auto &[path, data] : others) {
        const QByteArray reply = toUtf8({{"r", "s"}, {"data", parseJson(data)}});
        // The endpoints differ in their parameters, so the table cannot hold them as one type and
        // the path picks the call instead. A path that is not listed falls through to channel/new,
        // so a new row may need a branch.
        const QString got = QString(path) == "user/get" ? outcome(path, reply, Api::getUser, Json{{"userId", "ann"}})
            : QString(path) == "user/set"               ? outcome(path, reply, Api::setUser, Json{{"name", "Ann"}})
            : QString(path) == "room/get"               ? outcome(path, reply, Api::getRoom, Json{{"roomId", "r1"}})
            : QString(path) == "rooms/get"              ? outcome(path, reply, Api::getRooms, Json::object())
            : QString(path) == "channels/get/"          ? outcome(path, reply, Api::getChannels, Json::object())
            : QString(path) == "friends/get"            ? outcome(path, reply, Api::getFriends)
                                                        : outcome(path, reply, Api::newChannel);
        EXPECT_EQ(got, ReplyError::badAnswer) << path << ' ' << data;
    }

    // From here on the callers learn only that the call succeeded, so the reply may come without
    // data. An endpoint whose caller starts to read a value belongs with the expectCarries calls
    // instead.
    expectCarriesNothing("friend/invite", Api::inviteFriend, Json::object());
    expectCarriesNothing("invite/set", Api::setInvite, Json::object());
    expectCarriesNothing("friend/remove", Api::removeFriend, Json::object());
    expectCarriesNothing("block/add", Api::addBlock, "a");
    expectCarriesNothing("block/remove", Api::removeBlock, "a");
    expectCarriesNothing("flag/add", Api::flagUser, "a");
    expectCarriesNothing("user/wave", Api::waveUser, Json::object());
    expectCarriesNothing("message/send", Api::sendMessage, Json::object());
    expectCarriesNothing("message/remove", Api::removeMessage, "m");
    expectCarriesNothing("connection/set", Api::setConnectionChannelId, "a", "b");
    expectCarriesNothing("channelevents/subscribe", Api::subscribeChannelEvents, "t1");
    expectCarriesNothing("channelevents/unsubscribe", Api::unsubscribeChannelEvents);
    expectCarriesNothing("channelfilteruser/add", Api::addChannelFilterUser, ChannelFilter());
    expectCarriesNothing("password/forgot", Api::forgotPassword, Json::object());
    expectCarriesNothing("email/request", Api::requestEmail, "a");
    expectCarriesNothing("email/verify", Api::verifyEmail, "a", "1");
    expectCarriesNothing("phone/auth", Api::authPhone, "5", "r");
    expectCarriesNothing("phone/set", Api::setPhone, "5", "r");
    expectCarriesNothing("phone/verify", Api::verifyPhone, "1");
    expectCarriesNothing("notification/remove", Api::deregisterPushNotification, "a");
    expectCarriesNothing("contacts/set", Api::setContacts, QList<Contact>());
    expectCarriesNothing("laughchallenge/videos/add/h", Api::addLaughChallengeVideos, "h", QList<Video>());
}
