#include "core/net/LoadState.h"
#include "core/net/NetworkAPIManager.h"
#include "lobby/friends/FriendsManager.h"
#include "support/app/AppTest.h"

#include <QPointer>

namespace {

struct MessagesTest : AppTest
{
    MessagesTest() { setFriends({aFriend("ada"), aFriend("ben")}); }

    static Json message(const QString &from, const QString &text, const QString &timestamp = {})
    {
        static int sent = 0;
        return {{"messageId", QString::number(++sent)},
                {"fromUserId", from},
                {"toUserId", "me"},
                {"name", "Ada"},
                {"message", text},
                {"timestamp", timestamp}};
    }

    /// Opens Ada's card on so many messages of many heights: the list guesses the heights of the rows it has not made
    /// yet, and measures them anew as they come.
    void openLongChat(int count)
    {
        QList<Json> history;
        for (int i = 1; i <= count; ++i) {
            const QString words = QString("word ").repeated(1 + (i * 37) % 90);
            history << message(i % 3 ? "ada" : "me", words.trimmed(), QString("%1").arg(i, 3, 10, QChar('0')));
        }
        backend.reply("messages/get", {{"messages", history}});
        tapAndSettle("ada/profilePhoto");
        advance(1);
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

TEST_F(MessagesTest, TheBannerShowsTheMessageWhateverTheNameAndKeepsBothToTheLeft)
{
    launch();
    advance(5);
    for (const QString name : {"Maximiliana Wilhelmina Bartholomew-Featherstonehaugh of Upper Snoring", "שרה כהן"}) {
        Json sent = message("ada", "See you at 8");
        sent["name"] = name;
        socket.receive("message", sent);
        advance(1);
        const QQuickItem *shownName = driver.find("dropDownName");
        const QQuickItem *shownMessage = driver.find("dropDownMessage");
        ASSERT_TRUE(shownName && shownMessage);
        EXPECT_EQ(shownName->property("lineCount"), 1) << name;
        EXPECT_EQ(driver.text("dropDownMessage"), "See you at 8") << name;
        EXPECT_FALSE(shownMessage->property("truncated").toBool()) << name;
        for (const QQuickItem *label : {shownName, shownMessage})
            EXPECT_EQ(label->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft)) << name;
        shot(name.startsWith('M') ? "lobby-banner-long-name" : "lobby-banner-rtl");
        advance(6);
    }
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
    const Json first = backend.lastBody("message/send");
    EXPECT_EQ(first["message"], "Hello?");
    backend.reply("message/send", Json::object());
    tapAndSettle("unsent");
    // Under the same id: the backend may have taken the first without answering, and keeps one.
    EXPECT_EQ(backend.lastBody("message/send"), first);
    EXPECT_EQ(first.value("clientId", "").size(), 36);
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
    EXPECT_TRUE(advanceUntil([this] { return driver.shows("messageContent/failed"); }, 1))
        << "the earlier messages did not load";
    EXPECT_FALSE(driver.shows("messageContent/empty"));
    EXPECT_TRUE(driver.shows("ownMessage"));
    EXPECT_TRUE(driver.shows("unsent"));
    shot("lobby-conversation-failed");

    // It is back, and what did not load loads by itself.
    backend.reply("messages/get", {{"messages", history}});
    backend.reply("users/connected/get", {{"users", {user("cyd")}}});
    backend.reply("message/send", Json::object());
    socket.acceptsConnects = true;
    ASSERT_TRUE(advanceUntil([this] { return socket.isOpen(); }, 10));
    advance(LoadState::reloadSpread + 0.5);
    EXPECT_FALSE(driver.shows("messageContent/failed"));
    EXPECT_TRUE(driver.showsText("earlier 5"));
    EXPECT_TRUE(driver.showsText("Are you there?"));
    EXPECT_GE(backend.count("message/send"), 2) << "what could not go is sent once the backend answers";
    EXPECT_FALSE(driver.shows("unsent"));
    tapAndSettle("onTapCloseUserProfile");
    EXPECT_TRUE(driver.shows("suggestedFriendsScrollRect/cyd"));
}

// The view lays out the emptied rows while the status above them goes: bound to the view's count, that looped.
TEST_F(MessagesTest, WhatDidNotLoadAboveAMessageGivesWayToTheNextConversation)
{
    launch();
    backend.fail("messages/get");
    tapAndSettle("ada/profilePhoto");
    type("messageInputField", "Are you there?\n");
    advance(1);
    ASSERT_TRUE(driver.shows("messageContent/failed"));
    ASSERT_TRUE(driver.shows("ownMessage"));

    tapAndSettle("onTapCloseUserProfile");
    tapAndSettle("ben/profilePhoto");
    advance(1);
    EXPECT_TRUE(driver.shows("messageContent/failed"));
    EXPECT_FALSE(driver.shows("ownMessage"));
}

TEST_F(MessagesTest, AMessageThatABlockForbidsSaysSoAndIsNotOfferedAgain)
{
    launch();
    backend.fail("message/send", "you can't write to that user");
    tapAndSettle("ada/profilePhoto");
    type("messageInputField", "Hello?");
    tapAndSettle("sendButton");
    shot("lobby-message-refused");
    EXPECT_TRUE(driver.shows("refused"));
    EXPECT_FALSE(driver.shows("unsent"));
    tapAndSettle("onTapCloseUserProfile");

    // The blocked list only unblocks: a photo there neither opens a chat nor offers one.
    backend.reply("blocks/get", {{"users", {user("cleo")}}});
    tapAndSettle("friendsList/close");
    tapAndSettle("profileButton");
    tapAndSettle("onTapShowBlocksScrollView");
    EXPECT_FALSE(driver.canTap("cleo/profilePhoto"));
    ASSERT_TRUE(driver.find("cleo/profilePhoto"));
    EXPECT_EQ(driver.find("cleo/profilePhoto")->property("text"), "") << "its name offers a chat";
    EXPECT_TRUE(driver.canTap("cleo/unblockButton"));
}

TEST_F(MessagesTest, WhatThePlayerWroteOnAnotherDeviceShowsInTheOpenConversation)
{
    launch();
    tapAndSettle("ada/profilePhoto");
    Json mine{{"fromUserId", "me"}, {"toUserId", "ada"}, {"name", "Me"}, {"message", "Sent from my laptop"}};
    socket.receive("message", mine);
    mine["toUserId"] = "ben";
    mine["message"] = "For Ben";
    socket.receive("message", mine);
    advance(1);
    EXPECT_EQ(driver.text("ownMessage"), "Sent from my laptop");
    EXPECT_FALSE(driver.showsText("For Ben"));
    EXPECT_FALSE(driver.shows("dropDownNotification"));
}

TEST_F(MessagesTest, ALongChatFollowsItsEndUntilThePlayerReadsBack)
{
    launch();
    openLongChat(60);
    backend.drop("message/send");
    type("messageInputField", "Are you there?\n");
    advance(1);
    EXPECT_EQ(backend.count("message/send"), 1);
    EXPECT_TRUE(advanceUntil([this] { return bool(driver.canTap("unsent")); }, 0.5));
    shot("lobby-conversation-unsent");
    // The backend is heard from again, and the message goes.
    backend.reply("message/send", Json::object());
    socket.receive("ping", Json::object());
    EXPECT_TRUE(advanceUntil([this] { return !driver.shows("unsent"); }, 1));
    // The lists that the backend's return loads again, each at an instant of its own, have come.
    advance(LoadState::reloadSpread + 0.5);
    QQuickItem *list = driver.find("messageContent");
    const auto inView
        = [this, list](const QString &text) { return driver.showsText(text) && list->property("atYEnd").toBool(); };
    socket.receive("message", message("ada", "Still there?", "100"));
    EXPECT_TRUE(advanceUntil([&] { return inView("Still there?"); }, 1)) << "at the end, the end is followed";

    // Reading back, the player is left where they are when a message comes: the row in the middle of the view stays.
    drag("messageContent", {0, 600}, 0.3);
    ASSERT_TRUE(advanceUntil([list] { return !list->property("moving").toBool(); }, 5));
    ASSERT_FALSE(list->property("atYEnd").toBool()) << "the drag was pulled back to the end";
    const auto rowAtTheMiddle = [list] {
        QQuickItem *nearest = nullptr;
        const auto offMiddle = [list](QQuickItem *row) {
            return std::abs(row->mapToItem(list, {0, row->height() / 2}).y() - list->height() / 2);
        };
        for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (row->isVisible() && row->height() > 0 && (!nearest || offMiddle(row) < offMiddle(nearest)))
                nearest = row;
        }
        return nearest;
    };
    const QPointer<QQuickItem> read = rowAtTheMiddle();
    ASSERT_TRUE(read);
    const double readAt = read->mapToItem(list, {0, 0}).y();
    for (const char *text : {"Hello?", "Anyone?"}) {
        socket.receive("message", message("ada", text, "101"));
        advance(1);
        ASSERT_TRUE(read) << "the row read was taken away";
        EXPECT_NEAR(read->mapToItem(list, {0, 0}).y(), readAt, 1) << text;
    }

    // A conversation opened anew starts at its end, wherever the last one was left.
    tapAndSettle("onTapCloseUserProfile");
    QList<Json> fromBen;
    for (int i = 1; i <= 40; ++i)
        fromBen << message("ben", QString("from Ben %1").arg(i), QString("%1").arg(i, 3, 10, QChar('0')));
    backend.reply("messages/get", {{"messages", fromBen}});
    tapAndSettle("ben/profilePhoto");
    EXPECT_TRUE(advanceUntil([&] { return inView("from Ben 40"); }, 1));
}

TEST_F(MessagesTest, AMessageThatDidNotGoSaysSoInViewAtTheEndOfALongChat)
{
    launch();
    // The end is found further on as the rows that come into view take their heights.
    openLongChat(200);
    backend.drop("message/send");
    type("messageInputField", "Are you there?\n");
    // It fails at once; the end moves as the rows that come into view take their heights.
    ASSERT_TRUE(advanceUntil([this] { return backend.count("message/send") == 1; }, 1));
    EXPECT_TRUE(advanceUntil([this] { return driver.shows("unsent"); }, 2)) << "\"Not sent\" is out of view";
    shot("lobby-conversation-unsent-long");

    const QRectF view = driver.rect("messageContent");
    const QRectF word = driver.rect("unsent");
    EXPECT_TRUE(view.contains(word)) << "\"Not sent\" at " << word.y() << " to " << word.bottom() << ", the view "
                                     << view.y() << " to " << view.bottom();

    // Once the backend answers, it goes by itself.
    backend.reply("message/send", Json::object());
    NetworkAPIManager::getTime({}, {});
    EXPECT_TRUE(advanceUntil([this] { return backend.count("message/send") == 2 && !driver.shows("unsent"); }, 1));
}

TEST_F(MessagesTest, AMessageThatDidNotGoIsInViewOrOfferedWhereverThePlayerReads)
{
    launch();
    openLongChat(200);
    QQuickItem *list = driver.find("messageContent");
    // How many of the "Not sent" that the list has made are inside its view.
    const auto wordsInView = [list] {
        const QRectF view = list->boundingRect().adjusted(0, -0.5, 0, 0.5);
        int inView = 0;
        for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems()) {
            for (QQuickItem *item : row->childItems()) {
                if (item->objectName() == "unsent" && item->isVisible())
                    inView += view.contains(item->mapRectToItem(list, item->boundingRect())) ? 1 : 0;
            }
        }
        return inView;
    };
    const auto readBack = [this, list] {
        for (int i = 0; i < 3; ++i) {
            drag("messageContent", {0, 600}, 1);
            ASSERT_TRUE(advanceUntil([list] { return !list->property("moving").toBool(); }, 5));
        }
        ASSERT_FALSE(list->property("atYEnd").toBool());
    };

    // The backend goes: the socket can't come back, and nothing is answered.
    socket.acceptsConnects = false;
    socket.closeFromServer();
    socket.fail();
    backend.drop("message/send");

    // Written while reading back: the chat goes to its end, where the word shows.
    readBack();
    type("messageInputField", "Written far from the end\n");
    EXPECT_TRUE(advanceUntil([&] { return wordsInView() == 1; }, 2)) << "\"Not sent\" is out of view";

    // Several, and one as the box moves with the keyboard: each says so in view.
    type("messageInputField", "Second\n");
    tap("messageInputField");
    type("messageInputField", "Third\n");
    advance(2);
    shot("lobby-conversation-three-not-sent");
    EXPECT_EQ(wordsInView(), 3);

    // It fails while the player reads back: they stay where they read, and it is offered at the foot of the chat.
    backend.hold("message/send");
    type("messageInputField", "Gone while reading\n");
    advance(0.5);
    readBack();
    ASSERT_TRUE(driver.canTap("notSent")) << "what did not go is not offered";
    EXPECT_EQ(driver.text("notSent"), "3 messages weren't sent. See them");
    const double contentAt = list->property("contentY").toDouble();
    backend.release("message/send");
    EXPECT_TRUE(advanceUntil([this] { return driver.text("notSent") == "4 messages weren't sent. See them"; }, 1));
    EXPECT_NEAR(list->property("contentY").toDouble(), contentAt, 1);
    shot("lobby-conversation-not-sent-offer");
    tapAndSettle("notSent");
    EXPECT_TRUE(list->property("atYEnd").toBool());
    EXPECT_FALSE(driver.shows("notSent"));

    // The backend answers: each goes once, under its own id.
    backend.reply("message/send", Json::object());
    backend.clearRequests();
    socket.acceptsConnects = true;
    EXPECT_TRUE(advanceUntil([this] { return backend.count("message/send") == 4 && !driver.shows("unsent"); }, 30));
    advance(LoadState::reloadSpread + 0.5);
    QSet<QString> ids;
    for (const auto &request : backend.requests("message/send"))
        ids.insert(request.json.value("clientId", QString()));
    EXPECT_EQ(ids.size(), 4);
    EXPECT_EQ(backend.count("message/send"), 4);
}

TEST_F(MessagesTest, WhatDidNotGoBeforeTheAppClosedIsKeptAndGoesWhenItStartsAgain)
{
    launch();
    backend.drop("message/send");
    tapAndSettle("ada/profilePhoto");
    type("messageInputField", "First\n");
    type("messageInputField", "Second\n");
    ASSERT_TRUE(advanceUntil([this] { return backend.count("message/send") == 2 && driver.shows("unsent"); }, 10));
    const QList<FakeBackend::Request> tried = backend.requests("message/send");

    // Closed while the backend gets nothing through, and opened again with the backend still away: each says so.
    scenes.unloadAll();
    advance(1);
    backend.clearRequests();
    launch();
    ASSERT_TRUE(advanceUntil([this] { return backend.count("message/send") >= 2; }, 10)) << "what did not go is lost";
    tapAndSettle("ada/profilePhoto");
    EXPECT_TRUE(driver.showsText("First"));
    EXPECT_TRUE(driver.showsText("Second"));
    EXPECT_TRUE(driver.shows("unsent"));

    // Opened again once it answers: each goes by itself, in its order and under its id, and once.
    scenes.unloadAll();
    advance(1);
    backend.clearRequests();
    backend.reply("message/send", Json::object());
    launch();
    ASSERT_TRUE(advanceUntil([this] { return backend.count("message/send") == 2; }, 10));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(backend.requests("message/send")[i].json, tried[i].json);
    tapAndSettle("ada/profilePhoto");
    EXPECT_FALSE(driver.shows("unsent"));

    scenes.unloadAll();
    advance(1);
    launch();
    advance(5);
    EXPECT_EQ(backend.count("message/send"), 2) << "a message that went is sent again";
}

TEST_F(MessagesTest, ASignOutLeavesWhatDidNotGoForThatPlayersNextSignIn)
{
    launch();
    backend.drop("message/send");
    tapAndSettle("ada/profilePhoto");
    type("messageInputField", "Only mine\n");
    ASSERT_TRUE(advanceUntil([this] { return driver.shows("unsent"); }, 10));
    tapAndSettle("onTapCloseUserProfile");
    tapAndSettle("friendsList/close");
    tapAndSettle("profileButton");
    tapAndSettle("onTapSignOut");

    // The backend is back while nobody, or somebody else, is signed in here: it is not theirs to send.
    backend.clearRequests();
    backend.reply("message/send", Json::object());
    NetworkAPIManager::getTime({}, {});
    advance(3);
    EXPECT_EQ(backend.count("message/send"), 0) << "sent after its writer signed out";

    scenes.unloadAll();
    advance(1);
    launch();
    ASSERT_TRUE(advanceUntil([this] { return backend.count("message/send") == 1; }, 10));
    EXPECT_EQ(backend.lastBody("message/send")["message"], "Only mine");
}
