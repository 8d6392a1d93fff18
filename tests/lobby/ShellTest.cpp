/*
 * Drives the lobby around the games: the friends and games sheets, the toolbar, links into a
 * channel, the rating prompt and the players' tiles. Most tests launch, close the friends sheet to
 * reach the toolbar, and then act by taps or by messages that another player sends. Whatever
 * start-up reads, such as a link, the camera picture or the deployment, is set before launch.
 * Controllers are called directly to raise a sheet or prompt, or to ask whether one is open.
 * Checks that something stays away let time pass first, since a late appearance would otherwise be
 * missed.
 */
#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "lobby/prompts/UIRatingsController.h"
#include "lobby/shell/UILobbyController.h"
#include "support/app/AppTest.h"
#include "support/face/DrawnFaces.h"

using ShellTest = AppTest;

namespace {

/// Whether an item of that name lies in the tree, shown or not.
bool hasItem(const QQuickItem *item, const QString &name)
{
    // Searches depth first through the visual children and stops at the first match. The item must
    // not be null.
    return item->objectName() == name
        || std::ranges::any_of(item->childItems(), [&](const QQuickItem *child) { return hasItem(child, name); });
}

} // namespace

TEST_F(ShellTest, TheSheetsTakeTurnsWithTheToolbar)
{
    launch();
    shot("lobby-friends-empty");
    // While the friends sheet is up, its toolbar button neighbour is hidden, and outside debug
    // mode so is the overlay.
    EXPECT_FALSE(driver.shows("gamesListButton") || driver.shows("debugOverlay"));

    drag("friendsList/handle", {0, 40}, 0.2);
    advance(1);
    EXPECT_TRUE(driver.shows("searchUserField")) << "That was too short for a swipe.";
    drag("friendsList/handle", {0, 300}, 0.2);
    advance(1);
    EXPECT_TRUE(driver.shows("lobbyToolTips"));
    shot("lobby-toolbar");

    tapAndSettle("gamesListButton");
    EXPECT_FALSE(driver.shows("friendsListButton"));
    // This game is not on offer to a player for whom nothing special is scripted.
    EXPECT_FALSE(driver.shows("whisper_challenge_korea"));
    shot("lobby-games");
    tapAndSettle("gamesList/close");
    tapAndSettle("friendsListButton");
    tapAndSettle("friendsList/close");
    // The tip was there after the first close, but does not come back once the toolbar has been
    // used.
    EXPECT_FALSE(driver.shows("lobbyToolTips"));
}

TEST_F(ShellTest, WhatOnlyTheRoomOpensIsMadeOnceTheStartHasHandedOverOrWhenAskedFor)
{
    const auto isMade = [this](const char *name) { return hasItem(window.contentItem(), name); };
    const char *const later[] = {"invitesList", "blockedUsersList", "friendProfile", "onTapSignOut", "searchUserField"};
    // Stops short of what launch waits for, because the loading splash must still be up for the
    // first round of checks.
    startSignedIn();
    await("loadingSplash", 10);
    for (const char *name : later)
        EXPECT_FALSE(isMade(name)) << name;

    // Asking for one sheet makes it at once, even during start-up. This has to come after the
    // first loop, which expects the same sheet not to exist yet.
    UILobbyController::instance()->setIsBlockedUsersListShown(true);
    frames();
    EXPECT_TRUE(driver.shows("blockedUsersList"));
    UILobbyController::instance()->setIsBlockedUsersListShown(false);

    awaitGone("loadingSplash", 15);
    for (const char *name : later)
        EXPECT_TRUE(isMade(name)) << name;
}

TEST_F(ShellTest, AGameForSeveralLeadsToTheFriendsUntilSomebodyComes)
{
    launch();
    tapAndSettle("friendsList/close");
    tapAndSettle("gamesListButton");
    tap("whisper_challenge");
    advance(1);
    EXPECT_TRUE(ok(driver.canTap("searchUserField")));
    // With nobody else in the room the tap opens the friends sheet and sends no game message to
    // anyone.
    EXPECT_EQ(socket.count("game"), 0);

    addPlayer("2");
    tapAndSettle("friendsList/close");
    shot("lobby-stranger");
    // The tile is named by the uid in the channel, "2", while the request must carry the account's
    // id, "user-2".
    tapAndSettle("2/addFriendButton");
    EXPECT_EQ(backend.lastBody("friend/invite")["invitedUserId"], "user-2");
    EXPECT_TRUE(driver.shows("2/pending"));
    shot("lobby-stranger-asked");

    tapAndSettle("gamesListButton");
    // The same card as before, but with a second player in the room it now starts the game.
    tap("whisper_challenge");
    await("performerUIGroup");
    EXPECT_TRUE(driver.shows("instructionsToolTip"));
    shot("lobby-in-game");
    tapAndSettle("leaveButton");
    shot("lobby-leave");
    tapAndSettle("onTapLeaveChannel");
    EXPECT_EQ(gameScene(), nullptr);
    EXPECT_FALSE(driver.shows("leaveChannelWarning"));
}

TEST_F(ShellTest, EveryGameCardShowsItsWholeNameAtOneSize)
{
    backend.reply("channelfilteruser/get", {{"channelFilters", {{{"channelFilter", "vorenta"}}}}});
    launch();
    tapAndSettle("friendsList/close");
    tapAndSettle("gamesListButton");
    shot("lobby-games-club");

    // A name that is fitted into its line is drawn smaller than the others.
    QMap<QString, qreal> lineHeights;
    for (const QString &game : Config::GAME_NAMES.keys()) {
        const QQuickItem *card = driver.find(game);
        ASSERT_NE(card, nullptr) << game.toStdString();
        const auto texts = card->findChildren<QQuickItem *>();
        // The title is found by its text among all the card's descendants. The class is matched by
        // name because QQuickText is not part of Qt's public API.
        const auto title = std::ranges::find_if(texts, [&](const QQuickItem *item) {
            return item->inherits("QQuickText") && item->property("text") == Config::GAME_NAMES[game];
        });
        ASSERT_NE(title, texts.end()) << game.toStdString();
        EXPECT_FALSE((*title)->property("truncated").toBool()) << game.toStdString();
        // Dividing by the line count makes titles of one and two lines comparable: 40 over two
        // lines and 20 over one both give 20.
        lineHeights[game] = (*title)->property("contentHeight").toReal() / (*title)->property("lineCount").toInt();
    }
    // The card "draw" serves as the measure, and half a pixel is allowed for rounding.
    for (const QString &game : lineHeights.keys())
        EXPECT_NEAR(lineHeights[game], lineHeights["draw"], 0.5) << game.toStdString();
}

TEST_F(ShellTest, WithoutVideoOnlyTheGamesAreOnOffer)
{
    // Set before launch, so the app finds no video channel from the start and offers the solo
    // games in place of friends.
    channel.isReachable = false;
    launch();
    await("cantConnectVideoChannel");
    advance(1);
    shot("lobby-no-video");
    EXPECT_FALSE(driver.shows("friendsListButton") || driver.shows("searchUserField"));
    tapAndSettle("soloGamesButton");
    EXPECT_TRUE(ok(driver.canTap("draw")));
}

TEST_F(ShellTest, TheSharedLinkLeadsToTheChannel)
{
    application.startLink = "zib://join?c=party";
    launch();
    // Comparing the whole list also proves that no other channel was joined on the way to the
    // linked one.
    EXPECT_EQ(channel.joins, QStringList{"party"});
    tapAndSettle("friendsListButton");
    tap("shareLinkButton");
    EXPECT_EQ(phone.shareSheet.texts, QStringList{"Come play video chat games with me at: zib://join?c=party"});

    // A link that arrives while the app runs moves the player out of the present channel.
    application.onLink.raise("zib://join?c=other");
    EXPECT_TRUE(advanceUntil([this] { return channel.channelId == "other"; }, 5));
}

TEST_F(ShellTest, TheRatingIsAskedOnceTheRoomIsCalmAndFeedbackIsThankedForOnlyWhenSent)
{
    launch();
    addPlayer("2");
    tapAndSettle("friendsList/close");
    // Plays one game and ends it. During a game the games button leads to the warning whose
    // confirmation ends it.
    const auto playAndEnd = [this] {
        tapAndSettle("gamesListButton");
        tap("whisper_challenge");
        await("performerUIGroup");
        tapAndSettle("gamesListButton");
        tapAndSettle("onTapEndGameWarning");
    };
    tapAndSettle("gamesListButton");
    tap("whisper_challenge");
    await("performerUIGroup");

    // As the first win does. The prompt would cover the winners and the way to play again.
    UIRatingsController::instance()->showAskRatings();
    // The request made during the game is kept, not dropped: the prompt shows up much later in
    // this test.
    advance(10);
    EXPECT_FALSE(driver.shows("ratingsPrompt"));
    tapAndSettle("gamesListButton");
    tapAndSettle("onTapEndGameWarning");

    // The winner goes on to the next game at once, and then picks at leisure.
    advance(2);
    playAndEnd();
    tapAndSettle("gamesListButton");
    // An open games list counts as being busy, so even 40 seconds of looking through it bring no
    // prompt.
    advance(40);
    EXPECT_FALSE(driver.shows("ratingsPrompt"));
    tap("whisper_challenge");
    await("performerUIGroup");
    tapAndSettle("gamesListButton");
    tapAndSettle("onTapEndGameWarning");
    // Nothing after 25 quiet seconds, then the prompt within 6 more, so the calm has to last for
    // roughly half a minute.
    advance(25);
    EXPECT_FALSE(driver.shows("ratingsPrompt"));
    await("ratingsPrompt", 6);
    EXPECT_EQ(gameScene(), nullptr);

    // Somebody else picks: the game comes first, and the question once it is over.
    receiveFrom("2", "game", {{"game", "whisper_challenge"}, {"state", "loadGame"}});
    // Another player's game puts the unanswered prompt away within a second. It then returns after
    // the game and a new spell of calm.
    awaitGone("ratingsPrompt", 1);
    EXPECT_TRUE(advanceUntil([this] { return gameScene() == nullptr; }, 45));
    await("ratingsPrompt", 31);

    tap("star03");
    shot("lobby-rating");
    tapAndSettle("onTapOkayStarGroup");
    type("feedbackInputField", "More hats");

    // The first try is lost, so no thanks may show. The second tap sends "More hats" without
    // typing it again, which proves that the text was kept.
    backend.drop("message/send");
    tapAndSettle("feedbackOkayButton");
    EXPECT_FALSE(driver.showsText("Thank you"));
    shot("lobby-feedback");
    backend.reply("message/send", Json::object());
    tapAndSettle("feedbackOkayButton");
    EXPECT_EQ(backend.lastBody("message/send")["message"], "More hats");
    EXPECT_TRUE(driver.showsText("Thank you"));

    tapAndSettle("onTapCloseRatings");
    // Once the rating has been given, a further request brings no prompt.
    UIRatingsController::instance()->showAskRatings();
    advance(3);
    EXPECT_FALSE(driver.shows("ratingsPrompt"));
}

TEST_F(ShellTest, TheFriendsSheetGivesWayToARoomJoinedByLinkAndToAGame)
{
    application.startLink = "zib://join?c=party";
    launch();
    addPlayer("2");
    // Long enough for a late friends sheet to come up over the room, which must not happen after
    // joining by link.
    advance(5);
    EXPECT_EQ(channel.channelId, "party");
    EXPECT_FALSE(driver.shows("searchUserField"));
    EXPECT_TRUE(driver.shows("gamesListButton"));
    shot("lobby-joined-by-link");

    // Opened by hand, it goes when somebody starts a game.
    tapAndSettle("friendsListButton");
    ASSERT_TRUE(driver.shows("searchUserField"));
    // The game is started by the other player, so the sheet has to go without a tap from this one.
    receiveFrom("2", "game", {{"game", "whisper_challenge"}, {"state", "loadGame"}});
    advance(1);
    EXPECT_FALSE(driver.shows("searchUserField"));
    EXPECT_FALSE(driver.shows("lobbyToolTips"));
    shot("lobby-game-over-the-sheet");
}

TEST_F(ShellTest, TheFrameTimeAndTheTestButtonShowInDebugMode)
{
    redeploy([](auto &deployment) { deployment.IS_DEBUG = true; });
    launch();
    // 1000 ms / 30 frames = 33.3 ms. The exact text can be expected because the test's frames have
    // an even length.
    EXPECT_EQ(driver.text("frameTime"), "33.3 ms (30 fps)");
    shot("lobby-debug");
    tap("onTapTest");
    // The keys are compared as one string, so an extra or a missing one fails as well.
    EXPECT_EQ(keysOf(socket.last("test")), "state userId channelId");
    EXPECT_EQ(socket.last("test")["userId"], Globals::user.userId.toStdString());
}

TEST_F(ShellTest, AStrangersAddFriendButtonLeavesTheirFaceFree)
{
    launch();
    for (const char *uid : {"2", "3", "4", "5", "6"})
        addPlayer(uid);
    tapAndSettle("friendsList/close");
    advance(1);
    shot("lobby-six");

    // A face fills the middle of its tile, so the button keeps to a corner that the toolbar leaves free.
    const double toolbarTop = driver.rect("gamesListButton").top() - 20;
    for (const char *uid : {"2", "3", "4", "5", "6"}) {
        SCOPED_TRACE(uid);
        const QRectF tile = driver.rect(uid), button = driver.rect(QString(uid) + "/addFriendPlayerWindow");
        EXPECT_GT(button.left(), tile.center().x());
        // The button has to lie wholly in the top or bottom quarter. In a tile from 100 to 500 it
        // ends above 200 or begins below 400.
        EXPECT_TRUE(button.bottom() < tile.top() + tile.height() / 4
                    || button.top() > tile.bottom() - tile.height() / 4);
        EXPECT_LT(button.bottom(), toolbarTop);
    }
}

TEST_F(ShellTest, TheTilesOfTwoAndThreeShowWholeFacesAndTheOwnMouthAboveTheToolbar)
{
    // A drawn face with an open mouth gives known colours to look for in the grabbed window.
    camera.picture = CameraPicture{DrawnFaces::picture("open")};
    launch();
    tapAndSettle("friendsList/close");
    for (const char *uid : {"2", "3"}) {
        addPlayer(uid);
        advance(1);
        // The uids include the player's own, so the two rounds are named 2 and 3.
        shot(QString("lobby-tiles-%1").arg(room()->uids().size()));
        const QImage window = this->window.grabWindow();
        const auto colourAt = [&](QPointF point) {
            // Item positions are in canvas units and the grab is in pixels. With a canvas 400 wide
            // and a grab of 800, x = 100 is read at pixel 200.
            return window.pixelColor((point * window.width() / Window::canvasSize.width()).toPoint());
        };
        // Down the middle of the own tile: the backdrop above the hair, then the face and its open mouth.
        const QRectF own = driver.rect(selfuid);
        const QColor top = colourAt({own.center().x(), own.top() + 8});
        // The three channel differences are added up, which leaves room for slight shifts in
        // colour. Hair or skin here would mean that the tile cuts off the head.
        EXPECT_LT(std::abs(top.red() - 0x8f) + std::abs(top.green() - 0xb3) + std::abs(top.blue() - 0xc9), 24);
        const double buttonTop = driver.rect("recordButton").top();
        double mouthBottom = 0;
        // Goes down to the toolbar and remembers the last dark red point, the lower edge of the
        // mouth. If none is found the value stays 0 and the first check below fails.
        for (double y = own.top(); y < buttonTop; ++y) {
            const QColor colour = colourAt({own.center().x(), y});
            if (colour.red() < 70 && colour.green() < 30 && colour.blue() < 30)
                mouthBottom = y;
        }
        EXPECT_GT(mouthBottom, own.top());
        EXPECT_LT(mouthBottom, buttonTop - 8);
    }
}

TEST_F(ShellTest, AddFriendButtonsKeepClearOfTheToolbarAndItsTipInEveryRoom)
{
    launch();
    tapAndSettle("friendsList/close");
    const QStringList others{"2", "3", "4", "5", "6"};
    for (const QString &uid : others) {
        addPlayer(uid);
        advance(1);
        const auto players = room()->uids().size();
        SCOPED_TRACE(players);
        shot(QString("lobby-add-friend-%1").arg(players));
        // One of the players is the user, so with three in the room the strangers are "2" and "3".
        for (const QString &stranger : others.mid(0, players - 1)) {
            const QRectF button = driver.rect(stranger + "/addFriendPlayerWindow");
            // An empty rectangle intersects nothing, so a missing button would otherwise pass all
            // the checks below.
            ASSERT_FALSE(button.isEmpty()) << stranger.toStdString();
            for (const char *other : {"leaveButton", "microphone", "recordButton", "friendsListButton",
                                      "gamesListButton", "lobbyToolTips"}) {
                const QRectF rect = driver.rect(other);
                // Growing the rectangle by 12 on each side asks for that much space: an item from
                // 100 to 150 keeps buttons out of 88 to 162.
                EXPECT_FALSE(rect.adjusted(-12, -12, 12, 12).intersects(button))
                    << stranger.toStdString() << " and " << other << ": " << button.x() << "," << button.y() << " "
                    << rect.x() << "," << rect.y();
            }
        }
    }
}

// The sheet that a leave brings comes with the room of the player's own that the leave makes, and with no other. A
// leave while the backend was away made none, and the sheet came back a second after a Join had put it away.
TEST_F(ShellTest, TheSheetOfALeaveComesOnlyWithTheRoomThatTheLeaveMakes)
{
    const auto isOpen = [] { return UILobbyController::instance()->isFriendsListOpen(); };
    setFriends({aFriend("ada", "adas")});
    backend.reply("channel/get", {{"channelId", "adas"}});
    launch();
    tapAndSettle("friendsList/close");
    addPlayer("2");
    advance(1);
    // Dropped before the leave, so no room of the player's own can be made and the sheet must stay
    // away.
    backend.drop("channel/new");
    tapAndSettle("leaveButton");
    tapAndSettle("onTapLeaveChannel");
    advance(10);
    ASSERT_FALSE(isOpen());

    tapAndSettle("friendsListButton");
    tapAndSettle("ada/joinFriendButton");
    // Looks every tenth of a second for 5 seconds and stops as soon as the sheet opens, so one
    // that opens just briefly is caught too.
    for (int tenth = 0; tenth < 50 && !isOpen(); ++tenth)
        advance(0.1);
    EXPECT_EQ(channel.channelId, "adas");
    EXPECT_FALSE(isOpen());
}

// Only start-up's first showing of the list brings the sheet up by itself. A list that failed and loads again when the
// backend is back, or a slow first reply that comes after the player has left to a room of their own and closed the
// sheet that the leave brought, leaves it closed.
class LateListTest : public AppTest, public testing::WithParamInterface<bool>
{
};

TEST_P(LateListTest, AClosedFriendsSheetStaysClosedWhateverListComesLater)
{
    // True drops the first request for the list, false holds its answer back until the test
    // releases it.
    const bool fails = GetParam();
    const auto isOpen = [] { return UILobbyController::instance()->isFriendsListOpen(); };
    if (fails)
        backend.drop("friends/get");
    else
        backend.hold("friends/get");
    launch();
    // Without a list, start-up has not brought the sheet up, so the one seen after the leave is
    // the leave's doing.
    ASSERT_FALSE(isOpen());
    addPlayer("2");
    advance(1);
    tapAndSettle("leaveButton");
    tapAndSettle("onTapLeaveChannel");
    advance(3);
    ASSERT_TRUE(isOpen()) << "The leave brings the sheet.";
    tapAndSettle("friendsList/close");
    setFriends({aFriend("ada")});
    // The failed list needs no release, as the app asks for it again by itself during the wait
    // below.
    if (!fails)
        backend.release("friends/get");
    // 300 steps of a tenth make 30 seconds, time for the list to arrive, with a look at the sheet
    // after each step.
    for (int tenth = 0; tenth < 300 && !isOpen(); ++tenth)
        advance(0.1);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(ok(driver.canTap("gamesListButton")));
}

// Names the two runs after their case. GoogleTest wants such names to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(FirstLoad, LateListTest, testing::Values(true, false),
                         [](const auto &info) { return info.param ? "Failed" : "Slow"; });
