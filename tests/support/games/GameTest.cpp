/*
 * Runs this device's game against players who exist only as messages on a fake socket. Whatever
 * the device sends passes through _answer(), which replies for the others to the loading and ready
 * reports and remembers the game's name for say(). The waiting helpers advance time until a
 * condition holds or the seconds run out, and then record a failure.
 */
#include "support/games/GameTest.h"

GameTest::GameTest()
{
    backend.replyWith("content/get", [this](const Json &body) {
        // An id with nothing set in `content` gets an empty list.
        return Json{{"items", content.value(Parser::getString(body, "contentId"), Json::array())}};
    });
    backend.replyWith("time/get", [](const Json &) { return Json{{"timeInMilliSeconds", serverTime()}}; });
    socket.onSent = {&owner, [this](const EventData &sent) { _answer(sent); }};
}

void GameTest::gather(int players)
{
    enterRoom("import Zib.Games.Common\nHubLayer { anchors.fill: parent }");
    // This device is the first player, so 4 adds "2", "3" and "4".
    for (int uid = 2; uid <= players; ++uid)
        addPlayer(QString::number(uid));
    advance(2);
    // Drops what entering the room sent, so that later counts begin with the game.
    socket.clearSent();
}

void GameTest::pick(const QString &game)
{
    hub()->onTapSelectGame(game);
}

void GameTest::play(const QString &game, int players)
{
    gather(players);
    start(game);
}

void GameTest::start(const QString &game)
{
    pick(game);
    EXPECT_TRUE(advanceUntil([] { return room()->isGameStarted(); }, 30)) << "The game did not start.";
    awaitGone("gameLoadingSplash", 10);
}

void GameTest::say(const QString &uid, const QString &state, const Json &keys)
{
    Json data{{"game", _game}, {"state", state}};
    // The given keys come last and may replace even "game" or "state".
    data.update(keys);
    receiveFrom(uid, "game", data);
}

void GameTest::sayAs(const QString &claimed, const QString &sender, const QString &state, const Json &keys)
{
    Json data{{"game", _game}, {"state", state}};
    data.update(keys);
    // Applied after the test's keys, so these three always hold: "uid" is the claimed player,
    // "userId" and the channel are the real sender's.
    data.update({{"uid", claimed}, {"userId", userIdOf(sender)}, {"channelId", currentChannelId()}});
    socket.receive("game", data);
}

void GameTest::_answer(const EventData &sent)
{
    const QString state = Parser::getString(sent.data, "state");
    if (sent.action != "game" || (state != "loadedGame" && state != "ready"))
        return;
    // Until the device has sent one of these two reports, say() has no game name to send.
    _game = Parser::getString(sent.data, "game");

    for (const QString &uid : room()->otherUserIds()) {
        // Each list silences its own report only: a player in neverReady still says that it has
        // loaded.
        if ((state == "ready" ? neverReady : neverLoaded).contains(uid))
            continue;
        const Json keys{{"readyuid", uid}, {"fullName", "Player " + uid}, {"username", "player" + uid}};
        // Captures copies, as the loop's variables may be gone when the socket runs it.
        socket.after(0, [=, this] { say(uid, state, keys); });
    }
}

Json GameTest::awaitSent(const QString &state, double seconds)
{
    // Only a new message counts: with two already sent, this waits for the third.
    const int before = socket.count("game", state);
    EXPECT_TRUE(advanceUntil([&] { return socket.count("game", state) > before; }, seconds))
        << state << " was not sent.";
    return socket.last("game", state);
}

void GameTest::await(const QString &name, double seconds)
{
    EXPECT_TRUE(advanceUntil([&] { return driver.shows(name); }, seconds)) << name << " does not show.";
}

void GameTest::awaitGone(const QString &name, double seconds)
{
    EXPECT_TRUE(advanceUntil([&] { return !driver.shows(name); }, seconds)) << name << " still shows.";
}

void GameTest::expectGivenUpOn(const QString &uid, double seconds, double more)
{
    advance(seconds);
    // Giving up too early fails here, before the wait for the message begins.
    EXPECT_EQ(socket.count("game", "stalled"), 0);
    ASSERT_NE(gameScene(), nullptr);
    EXPECT_EQ(Parser::getString(awaitSent("stalled", more), "stalledUid"), uid);
    EXPECT_TRUE(advanceUntil([this] { return !gameScene(); }, 4));
    await("closedGameGroup", 1);
    EXPECT_EQ(driver.text("closedGameGroup"), "Player " + uid + "'s app\nstopped answering");
    EXPECT_FALSE(room()->isGameStarted() || hub()->isPlayingGame());
}

QQuickItem *GameTest::gameScene() const
{
    for (const QString &name : Config::GAME_SCENES) {
        if (QQuickItem *root = scenes.root(name))
            return root;
    }
    return nullptr;
}

QList<int> GameTest::points() const
{
    // Stays empty when no scene is loaded or its game is not a RoundGame.
    QList<int> points;
    if (auto *roundGame = game<RoundGame>()) {
        for (const QString &uid : GamesController::players())
            points.append(roundGame->points()->of(uid));
    }
    return points;
}

qint64 GameTest::serverTime()
{
    // Follows the test's clock at a fixed offset: 5,000 ms there is 1,005,000 here.
    return 1'000'000 + Clock::instance()->milliseconds();
}

QString GameTest::keysOf(const Json &message)
{
    QStringList keys;
    for (const auto &item : message.items())
        keys.append(QString::fromStdString(item.key()));
    return keys.join(' ');
}
