#include "lobby/friends/FriendsManager.h"
#include "support/app/AppTest.h"

#include <QTextLayout>

namespace {

struct MessagesTest : AppTest
{
    MessagesTest() { setFriends({aFriend("ada"), aFriend("ben")}); }

    static Json message(const QString &from, const QString &text, const QString &timestamp = {})
    {
        return {{"fromUserId", from}, {"toUserId", "me"}, {"name", "Ada"}, {"message", text}, {"timestamp", timestamp}};
    }
};

} // namespace

TEST_F(MessagesTest, TheBannerOpensTheConversationInItsOrder)
{
    launch();
    advance(5);
    const Json newest = message("ada", "Party at <b>eight</b>? Bring your best straight face, you will need it.", "2");
    backend.reply("messages/get", {{"messages", {newest, message("me", "Hello!", "1")}}});
    socket.receive("message", newest);
    advance(1);
    EXPECT_EQ(driver.text("ada/messageNotification"), "1");
    shot("lobby-banner");

    tapAndSettle("dropDownNotification");
    EXPECT_LT(driver.rect("ownMessage").y(), driver.rect("otherMessage").y());
    socket.receive("message", message("ben", "Not for this card"));
    type("messageInputField", " \u3000\u200b\n");
    EXPECT_FALSE(driver.canTap("sendButton")) << "a blank message may not be sent";
    type("messageInputField", "I'm in\n\n");
    advance(1);
    EXPECT_EQ(backend.count("message/send"), 1);
    EXPECT_FALSE(driver.showsText("Not for this card"));
    shot("lobby-conversation");
}

TEST_F(MessagesTest, ARightToLeftNameKeepsToItsPlaceInTheBanner)
{
    launch();
    advance(5);
    Json hebrew = message("ada", "See you at 8");
    hebrew["name"] = "שרה כהן";
    socket.receive("message", hebrew);
    advance(1);
    shot("lobby-banner-rtl");

    // Laid out as the banner lays it out: the name comes first, on the left, and the message after it.
    const QQuickItem *label = driver.find("dropDownText");
    ASSERT_TRUE(label);
    const QString text = label->property("text").toString();
    QTextLayout layout(text, label->property("font").value<QFont>());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const auto x = [&](const QString &part) { return line.cursorToX(int(text.indexOf(part))); };
    EXPECT_LT(x("כהן"), x("See"));
    EXPECT_LT(x("See"), x("at 8"));
    EXPECT_LT(x("at"), x("8"));
}

TEST_F(MessagesTest, AnUnsentMessageIsMarkedKeptAndSentAgain)
{
    launch();
    backend.drop("message/send");
    tapAndSettle("ada/profilePhoto");
    shot("lobby-conversation-empty");
    type("messageInputField", "Hello?");
    tapAndSettle("sendButton");
    tapAndSettle("onTapCloseUserProfile");

    tapAndSettle("ada/profilePhoto");
    shot("lobby-unsent");
    backend.reply("message/send", Json::object());
    tapAndSettle("unsent");
    EXPECT_EQ(backend.lastBody("message/send"), (Json{{"toUserId", "ada"}, {"message", "Hello?"}}));
    EXPECT_FALSE(driver.shows("unsent"));
}

TEST_F(MessagesTest, ALateConversationNeverLandsInAnotherCard)
{
    launch();
    backend.hold("messages/get");
    tapAndSettle("ada/profilePhoto");
    tapAndSettle("onTapCloseUserProfile");
    tapAndSettle("ben/profilePhoto");
    backend.reply("messages/get", {{"messages", {message("ada", "A secret")}}});
    backend.releaseOne("messages/get", 0);
    advance(1);
    EXPECT_FALSE(driver.showsText("A secret"));
}

TEST_F(MessagesTest, AnOutageSaysWhatDidNotLoadAndTheListsLoadWhenTheBackendIsBack)
{
    launch();
    QList<Json> history;
    for (int i = 1; i <= 5; ++i)
        history << message("ada", QString("earlier %1").arg(i), QString::number(i));
    backend.reply("messages/get", {{"messages", history}});

    // The backend goes: the socket can't come back, and nothing is answered.
    socket.acceptsConnects = false;
    socket.closeFromServer();
    socket.fail();
    for (const char *path : {"messages/get", "message/send", "users/connected/get"})
        backend.drop(path);
    FriendsManager::instance()->showSuggestedFriends();
    tapAndSettle("ada/profilePhoto");
    type("messageInputField", "Are you there?\n");
    advance(1);
    EXPECT_TRUE(driver.shows("messageContent/failed")) << "the earlier messages did not load";
    EXPECT_FALSE(driver.shows("messageContent/empty"));
    EXPECT_TRUE(driver.shows("ownMessage"));
    shot("lobby-conversation-failed");

    // It is back, and what did not load loads by itself.
    backend.reply("messages/get", {{"messages", history}});
    backend.reply("users/connected/get", {{"users", {user("cyd")}}});
    socket.acceptsConnects = true;
    ASSERT_TRUE(advanceUntil([this] { return socket.isOpen(); }, 10));
    advance(1);
    EXPECT_FALSE(driver.shows("messageContent/failed"));
    EXPECT_TRUE(driver.showsText("earlier 5"));
    EXPECT_TRUE(driver.showsText("Are you there?"));
    tapAndSettle("onTapCloseUserProfile");
    EXPECT_TRUE(driver.shows("suggestedFriendsScrollRect/cyd"));
}
