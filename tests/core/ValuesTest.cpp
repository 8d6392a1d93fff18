/*
 * Pins down how plain values are read and written: JSON fields and link parameters, records, sort
 * orders, elapsed time and Base64. Most tests run small tables or literal texts through a helper
 * and compare the exact result. Malformed input is part of the contract, and it yields a default,
 * a zero or an empty value instead of an error. The record and sorting tests build their objects
 * from JSON, so they depend on the same parsing.
 */
#include "core/net/Delegate.h"
#include "core/records/Comment.h"
#include "core/util/ConverterUtil.h"
#include "core/util/SortUtils.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/Clock.h"
#include "support/Testing.h"

TEST(Parser, ReadsEachKindOfValueOrFallsBack)
{
    // The defaults passed below are 7, true and "default", which shows where a getter falls back.
    // A value of the wrong type gives false or an empty text, not the default, and getLong gives 0
    // where getInt gives 7. 4294967297 is 2^32 + 1, so getInt keeps the low 32 bits and returns 1.
    // The text " +3 " is read as 3 by both integer getters but not by getDouble.
    const struct
    {
        const char *value;
        int asInt;
        qint64 asLong;
        double asDouble;
        bool asFlag;
        const char *asText;
    } cases[] = {
        {"3", 3, 3, 3, false, ""},
        {"-2.9", -2, 0, -2.9, false, ""},
        {"4.0", 4, 4, 4, false, ""},
        {"4294967297", 1, 4294967297, 4294967297, false, ""},
        {"1e300", 7, 0, 1e300, false, ""},
        {R"(" +3 ")", 3, 3, 7, false, " +3 "},
        {R"("three")", 7, 0, 7, false, "three"},
        {"true", 7, 0, 7, true, ""},
        {"null", 7, 0, 7, false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        // The value is spliced in as raw JSON, so the text cases carry their own quotes.
        const Json obj = parseJson(QString(R"({"k": %1})").arg(c.value));
        EXPECT_EQ(Parser::getInt(obj, "k", 7), c.asInt);
        EXPECT_EQ(Parser::getLong(obj, "k", 7), c.asLong);
        EXPECT_EQ(Parser::getDouble(obj, "k", 7), c.asDouble);
        EXPECT_EQ(Parser::getBoolean(obj, "k", true), c.asFlag);
        EXPECT_EQ(Parser::getString(obj, "k", "default"), c.asText);
    }
    // With no such key, or with a root that is no object, the default does come back.
    for (const char *withoutKey : {"{}", R"(["k"])", "null", "5"}) {
        EXPECT_EQ(Parser::getLong(parseJson(withoutKey), "k", 7), 7);
        EXPECT_EQ(Parser::getString(parseJson(withoutKey), "k", "default"), "default");
    }
    // An element that is no text becomes an empty one, so the others keep their positions.
    EXPECT_EQ(Parser::getStringArray(parseJson(R"({"k": ["a", 1, "b"]})"), "k"), QStringList({"a", "", "b"}));
    EXPECT_TRUE(Parser::getStringArray(parseJson(R"({"k": "a"})"), "k").isEmpty());
}

TEST(Parser, ReadsTheQueryOfALink)
{
    // Values come back undecoded, with any fragment still attached. A link without "?" is read as
    // parameters from its start, and a second "=" in a parameter makes its value empty.
    const std::pair<const char *, const char *> cases[] = {
        {"zib://join?c=abc", "abc"}, {"zib://join?x=1&c=a%20#b", "a%20#b"},
        {"c=bare", "bare"},          {"zib://join?c=", ""},
        {"zib://join?x=1", ""},      {"zib://join?c=a=b", ""},
    };
    for (const auto &[link, channel] : cases)
        EXPECT_EQ(Parser::getStringFromUrlParametersString(link, "c"), channel) << link;
}

TEST(Records, WriteBackWhatTheyRead)
{
    // The unnamed first argument only selects the record type. Texts are compared exactly, so key
    // order and the omission of unset fields count too.
    const auto roundTrip = []<class R>(R, const char *text) { EXPECT_EQ(R(parseJson(text)).stringify(), text); };
    roundTrip(User(), R"({"userId":""})");
    roundTrip(User(),
              R"({"userId":"u","name":"Zoë","latitude":1.5,"session":"s","age":20,"friends":3,"isOnline":true})");
    roundTrip(Room(), R"({"channels":[],"users":[]})");
    roundTrip(Room(),
              R"({"roomId":"r","channels":[{"channelUrlPhoto":"p","weight":2,"users":[{"userId":"u"}]}],"users":[]})");
    roundTrip(Contact(), R"({"n":"Ann","P":"1","p":"2"})");
    roundTrip(Comment(), R"({"messageId":"m","likes":1})");
}

TEST(Records, ParsingAgainResetsFieldsButKeepsTheSessionAndUnmentionedLists)
{
    User user(parseJson(R"({"userId": "a", "session": "token", "username": "ann", "isFriend": true})"));
    // The name and the friend flag are reset because the new object lacks them, while an empty
    // session leaves the old token in place. The log text omits it.
    user.parse(parseJson(R"({"userId": "b", "session": ""})"));
    EXPECT_EQ(user.stringify(), R"({"userId":"b","session":"token"})");
    EXPECT_EQ(user.toLogText(), R"({"userId":"b"})");

    Channel channel(parseJson(R"({"channelName": "One", "users": [{"userId": "a"}, 5]})"));
    // A missing "users" keeps the list, and only an explicit empty array clears it. The stray 5
    // had become a user with an empty id.
    channel.parse(Json::object());
    EXPECT_EQ(channel.stringify(), R"({"users":[{"userId":"a"},{"userId":""}]})");
    channel.parse({{"users", Json::array()}});
    EXPECT_TRUE(channel.users.isEmpty());
}

TEST(Records, AContactsNameSplitsAtItsFirstAndLastBlank)
{
    // Middle names belong to neither part: "A B C" gives "A" and "C".
    const std::array<const char *, 3> cases[] = {{"A B C", "A", "C"}, {"A", "A", ""}, {"A ", "A", ""}, {"", "", ""}};
    for (const auto &[name, first, last] : cases) {
        const Contact contact(Json{{"n", name}});
        EXPECT_EQ(contact.getFirstName(), first);
        EXPECT_EQ(contact.getLastName(), last);
    }
}

TEST(SortUtils, OrdersUsersAndSeesWhenTheirRowsWouldChange)
{
    // Listed in the expected order: online users first, the one without a channel ahead, then by
    // channel, then by more friends. The tie between "a" and "b" falls to the id.
    const auto sorted = recordsFrom<User>(parseJson(R"([
        {"userId": "f", "isOnline": true},
        {"userId": "e", "isOnline": true, "channelId": "a", "friends": 9},
        {"userId": "d", "isOnline": true, "channelId": "a", "friends": 3},
        {"userId": "c", "isOnline": true, "channelId": "b", "friends": 20},
        {"userId": "a", "friends": 50},
        {"userId": "b", "friends": 50}])"));
    // Reversed input makes sure that the tie is not settled by the order of arrival.
    QList<User> users = SortUtils::GetUsersByIsOnline({sorted.rbegin(), sorted.rend()});
    // Age does not count as a change to a row, but a photo does, and so does a shorter list.
    users[0].age = 30;
    EXPECT_TRUE(SortUtils::isSameUsersLists(users, sorted));
    EXPECT_FALSE(SortUtils::isSameUsersLists(users.first(5), sorted));
    users[5].urlPhoto = "new";
    EXPECT_FALSE(SortUtils::isSameUsersLists(users, sorted));
}

TEST(SortUtils, OrdersTablesByWeightAndMessagesByTimestampText)
{
    QString order;
    const Json tables = parseJson(R"([{"channelId": "a"}, {"channelId": "b", "weight": 2}, {"channelId": "c"}])");
    for (const Channel &table : SortUtils::GetChannelsByWeight(recordsFrom<Channel>(tables)))
        order += table.channelId;
    EXPECT_EQ(order, "bac");

    // Timestamps compare as text, so "10" comes before "9".
    const Json messages = parseJson(R"([{"timestamp": "9"}, {"timestamp": "10"}])");
    EXPECT_EQ(SortUtils::GetMessagesByTimestamp(recordsFrom<Message>(messages)).first().timestamp, "10");
}

TEST(TimeUtil, MeasuresOnTheEnginesClockInEitherDirection)
{
    Clock clock;
    const qint64 start = TimeUtil::Current();
    clock.advance(Clock::fromSeconds(2.9));
    EXPECT_EQ(TimeUtil::MilliSecondsElapsed(start), 2900);
    // This start lies 2900 ms ahead of the clock. The distance counts without its sign and is cut
    // to 2 whole seconds.
    EXPECT_EQ(TimeUtil::SecondsElapsedInInt(start + 5800), 2);
    // The distance from the smallest qint64 does not fit in a qint64, and the expected answer is
    // 0.
    EXPECT_EQ(TimeUtil::SecondsElapsedInInt(std::numeric_limits<qint64>::min()), 0);
}

TEST(ConverterUtil, SpeaksBothAlphabets)
{
    // The text is eight bytes in UTF-8, which leaves two in the last group and so one "=". Its
    // encoding contains both characters in which the alphabets differ.
    EXPECT_EQ(ConverterUtil::getBase64FromText("~~~???é"), "fn5+Pz8/w6k=");
    EXPECT_EQ(ConverterUtil::getURLBase64FromText("~~~???é"), "fn5-Pz8_w6k=");
    EXPECT_EQ(ConverterUtil::getTextFromURLBase64("fn5-Pz8_w6k"), "~~~???é");
    // A lone fifth character carries only six bits, less than a byte, and the whole text is then
    // rejected, not just its end.
    EXPECT_EQ(ConverterUtil::getTextFromURLBase64("fn5-P"), "");
}
