#include "Outcome.h"
#include "support/TestLog.h"
#include "support/core/CoreTest.h"

using Api = NetworkAPIManager;

class RestTest : public CoreTest
{
protected:
    RestTest() { Globals::user = me(); }

    /// The newest request as "VERB path [cookie] [body]".
    QString lastRequest() const
    {
        const auto request = backend.requests().last();
        EXPECT_EQ(request.headers["Content-Type"], "application/json");
        QStringList parts = {request.verb, request.path};
        if (request.headers.contains("Cookie")) {
            EXPECT_EQ(request.headers["Cookie"], "userId=me;session=my-session");
            parts << "cookie";
        }
        return (parts << request.body).join(' ').trimmed();
    }

    static QString show(bool flag) { return flag ? "true" : "false"; }
    static QString show(qint64 number) { return QString::number(number); }
    static QString show(const QString &text) { return text; }
    static QString show(const Json &data) { return Parser::getString(data, "url"); }
    static QString show(const User &user) { return user.userId; }
    static QString show(const Room &room) { return room.roomId; }
    template<class R>
    static QString show(const QList<R> &records)
    {
        return QString("%1 records").arg(records.size());
    }

    template<class... Parameters, class... Arguments>
    void check(const QString &request, const char *result, void (*endpoint)(Parameters...), Arguments... arguments)
    {
        SCOPED_TRACE(request.toStdString());
        // Every key holds something else, so reading the wrong one shows.
        static const Json data = parseJson(R"({"userId": "U", "roomId": "R", "channelId": "C", "url": "L", "arn": "A",
            "challengeId": "H", "appVersion": "V", "phone": "P", "timeInMilliSeconds": 1700000000000,
            "users": [1], "messages": [1, 2], "channels": [1, 2, 3], "rooms": [1, 2, 3, 4], "events": [1, 2, 3, 4, 5],
            "channelFilters": [1, 2, 3, 4, 5, 6], "contacts": [1, 2, 3, 4, 5, 6, 7], "videos": [1, 2, 3, 4, 5, 6, 7, 8],
            "isBlockedBy": true, "isUserExists": true})");
        QStringList results;
        endpoint(arguments..., {&owner, [&](const auto &value) { results << show(value); }}, {});
        EXPECT_EQ(lastRequest(), request);
        backend.reply(backend.requests().last().path, data);
        frames();
        EXPECT_EQ(results.join('|'), result);
    }

    const Json in = {{"k", 1}};
};

TEST_F(RestTest, SocialEndpoints)
{
    check(R"(POST user/get cookie {"k":1})", "U", Api::getUser, in);
    check(R"(POST users/get cookie {"k":1})", "1 records", Api::getUsers, in);
    check("POST users/connected/get cookie", "1 records", Api::getConnectedUsers);
    check(R"(POST user/set cookie {"k":1})", "U", Api::setUser, in);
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
    const Channel table(Json{{"channelFilter", "club"}});
    check(R"(POST channelevents/subscribe cookie {"channelIds":"a,b"})", "true", Api::subscribeChannelEvents, "a,b");
    check("POST channelevents/unsubscribe cookie", "true", Api::unsubscribeChannelEvents);
    check(R"(POST channel/get cookie {"k":1})", "C", Api::getChannel, in);
    check("GET channel/new cookie", "C", Api::newChannel);
    check(R"(POST channels/get/ cookie {"k":1})", "3 records", Api::getChannels, in);
    check(R"(POST channel/add cookie {"channelFilter":"club","users":[]})", "C", Api::addChannel, table);
    check(R"(POST channel/remove cookie {"channelFilter":"club","users":[]})", "C", Api::removeChannel, table);
    check("GET rooms/get cookie {}", "4 records", Api::getRooms, Json());
    check(R"(POST room/get cookie {"k":1})", "R", Api::getRoom, in);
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
    check(R"(POST config/get {"os":"ios"})", "V", Api::getConfig, "ios");
    check("GET time/get", "1700000000000", Api::getTime);
    check("GET laughchallenge/video/new", "L", Api::getNewLaughChallengeVideo);
    check("GET flinchchallenge/video/new", "L", Api::getNewFlinchChallengeVideo);
    check("GET flinchchallenge/challengeId/new", "H", Api::getNewLaughChallengeChallengeId);
    check("GET flinchchallenge/challengeId/new", "H", Api::getNewFlinchChallengeChallengeId);
    check("GET flinchchallenge/videos/get/..%2Fuser%3Fx%23", "8 records", Api::getFlinchChallengeVideos, "../user?x#");
    check("GET flinchchallenge/videos/get/", "8 records", Api::getFlinchChallengeVideos, "..");
    check(R"(POST laughchallenge/videos/add/a%2Fb {"challengeId":"a/b","videos":[{"url":""}]})", "1 records",
          Api::addLaughChallengeVideos, "a/b", QList<Video>(1));
    check(R"(POST flinchchallenge/videos/add/a {"challengeId":"a","videos":[]})", "0 records",
          Api::addFlinchChallengeVideos, "a", QList<Video>());
}

TEST_F(RestTest, AccountEndpoints)
{
    check(R"(POST user/connect {"k":1})", "U", Api::connectUser, in);
    check(R"(POST user/connect {"version":"0.0.2"})", "U", Api::connectAnonymousUser);
    check(R"(POST password/forgot {"k":1})", "true", Api::forgotPassword, in);
    check(R"(POST password/reset {"k":1})", "U", Api::resetPassword, in);
    check(R"(POST email/request {"authId":"a"})", "true", Api::requestEmail, "a");
    // The same on every try, so that the backend knows a code asked again after a lost answer.
    const QString attempt = Api::attemptId();
    check(QString(R"(POST email/verify {"authId":"a","emailCode":"1","attemptId":"%1"})").arg(attempt), "true",
          Api::verifyEmail, "a", "1");
    check(R"(POST user/exists {"k":1})", "true", Api::isUserExists, in);
    check("GET phone/get cookie", "P", Api::getPhone);
    check(R"(POST phone/set cookie {"phone":"5"})", "true", Api::setPhone, "5");
    check(QString(R"(POST phone/verify cookie {"phoneCode":"1","attemptId":"%1"})").arg(attempt), "true",
          Api::verifyPhone, "1");
    check(R"(POST phone/auth {"phone":"5"})", "true", Api::authPhone, "5");
    check(R"(POST notification/add cookie {"type":"","token":"t"})", "A", Api::registerPushNotification, "t");
    check(R"(POST notification/remove cookie {"arn":"a"})", "true", Api::deregisterPushNotification, "a");
}

TEST_F(RestTest, TheEnvelopeDecidesAndTheStatusDoesNot)
{
    const std::pair<HttpResponse, std::optional<QString>> cases[] = {
        {{500, R"({"r": "s"})"}, std::nullopt},
        {{200, R"({"r": "s", "data": {"users": 5}})"}, std::nullopt},
        {{200, R"({"r": "s", "data": [1]})"}, std::nullopt},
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
        EXPECT_EQ(friends.value && friends.value->isEmpty(), !error);
    }
}

TEST_F(RestTest, NoFormOfReplyPutsASessionInTheLog)
{
    for (const char *body : {R"({"r":"s","data":{"users":[{"session" : "a\"TOKEN","name":"Shown"}]}})",
                             R"({"r":"s","data":{"session":"TOKEN)", "<p>Bad cookie: userId=me;session=TOKEN</p>"}) {
        backend.respond("friends/get", {200, body});
        Api::getFriends({});
        frames();
    }
    EXPECT_TRUE(TestLog::text().contains("Shown"));
    EXPECT_FALSE(TestLog::text().contains("TOKEN"));
}

TEST_F(RestTest, ContactsGoOutOnceEachWithoutTheirCountryCode)
{
    QList<Contact> contacts(3);
    contacts[0].name = "Ann";
    contacts[0].phoneNumbers = QStringList{"+15550001111", "ann@example.org", "+1555"};
    contacts[1].name = "Bob";
    contacts[1].phoneNumbers = QStringList{"15550001111", "155500022223"};
    Api::setContacts(contacts, {});
    EXPECT_EQ(lastRequest(),
              R"(POST contacts/set cookie {"contacts":[{"n":"Ann","p":"5550001111"},)"
              R"({"n":"Ann","p":"+1555"},{"n":"Bob","p":"155500022223"}]})");
    EXPECT_EQ(contacts[1].phoneNumbers.first(), "5550001111");
}
