#include "games/common/flow/GameFlow.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/util/TimeUtil.h"
#include "games/common/hub/GameFaces.h"
#include "games/common/hub/GamesController.h"
#include "room/QuilloRoom.h"
#include "room/tiles/PlayerLayoutsController.h"
#include "room/toolbar/AudioController.h"

GameFlow::GameFlow(Rules rules, QObject *parent)
    : Component(parent)
    , rules(std::move(rules))
{
    on("ready", named("readyuid"), &GameFlow::_onReady);
    const Sender selects = selector();
    on(
        "start",
        [this, selects](const QString &sender, const Json &message) {
            return sender == _startsAgain || selects(sender, message);
        },
        &GameFlow::_onStart);
    // Anybody may end the game for all.
    on("closeGame", anyPlayer(), &GameFlow::_onCloseGame);
    // Each device says what it has seen, to each that loads the game after it.
    on("loadedGame", anyPlayer(), &GameFlow::_onLoadReport);
    on("seen", anyPlayer(), &GameFlow::_onSeen);
    // Any device that gave up waiting on a silent one ends the game for all, the silent one's too when it wakes.
    on("stalled", anyPlayer(), &GameFlow::_onStalled);
}

void GameFlow::start()
{
    EventManager::instance()->eventGame.addListener(this, &GameFlow::onEventGame);
    EventManager::instance()->eventSetGameState.addListener(this, &GameFlow::onEventSetGameState);
    if (rules.holdsLayout)
        PlayerLayoutsController::instance()->setIsHeldByGame(true);
    if (faces)
        faces->setVisible(false);
    // A late joiner gets no "init", but wants the rules as much as anyone.
    UIGameInstructionsController::instance()->loadGameInstructions(rules.instructions);

    if (rules.loadReportInterval)
        invokeRepeating(&GameFlow::sendEventLoaded, rules.loadReportDelay, *rules.loadReportInterval);
    else
        invoke(&GameFlow::sendEventLoaded, rules.loadReportDelay);
}

void GameFlow::onDestroy()
{
    room()->holdPictureSize(false);
    // However the game ends, the microphone is as its player left it.
    if (auto *audio = AudioController::instance())
        audio->silence(false);
}

QuilloRoom *GameFlow::room()
{
    return QuilloRoom::instance();
}

GamesController *GameFlow::hub()
{
    return GamesController::instance();
}

QString GameFlow::selfuid()
{
    return room()->selfuid();
}

QStringList GameFlow::players()
{
    return GamesController::players();
}

bool GameFlow::isLeftAlone() const
{
    return !playsAlone() && players().size() < 2;
}

bool GameFlow::isSelector()
{
    return hub()->isHost();
}

bool GameFlow::isReady(const QString &uid)
{
    return room()->uidsReady.contains(uid);
}

bool GameFlow::isOwn(const Json &message)
{
    return Parser::getString(message, "uid") == selfuid();
}

// Messages

GameFlow::Sender GameFlow::anyPlayer()
{
    return [](const QString &sender, const Json &) { return players().contains(sender); };
}

GameFlow::Sender GameFlow::named(const char *key)
{
    return [key](const QString &sender, const Json &message) { return Parser::getString(message, key) == sender; };
}

GameFlow::Sender GameFlow::selector()
{
    return [](const QString &sender, const Json &) {
        const QString &selector = hub()->gameSelectorUid();
        return selector.isEmpty() ? players().contains(sender) : sender == selector;
    };
}

Json GameFlow::message(const QString &state, const Json &keys) const
{
    Json data{{"game", rules.game}, {"state", state}};
    data.update(keys);
    return data;
}

void GameFlow::send(const QString &state, const Json &keys, GameMessage::Signature signature) const
{
    GameMessage::send(GameMessage::sign(message(state, keys), signature));
}

void GameFlow::onEventGame(const EventData &event)
{
    // No handler sees a message that its sender may not send: a device speaks for its own player, and in its own part.
    const QString state = Parser::getString(event.data, "state");
    const auto handler = _handlers.constFind(state);
    const std::optional<QString> sender = GameMessage::senderOf(event.data);
    if (handler == _handlers.cend() || !sender || !handler->sender(*sender, event.data))
        return;
    _heardFrom(state, *sender);
    Json message = event.data;
    message["uid"] = *sender;
    hear(state, message);
}

void GameFlow::hear(const QString &state, const Json &message)
{
    if (!_isCloseGame && (isGameInProgress() || _alwaysHeard.contains(state)))
        _handlers.value(state).handle(message);
}

void GameFlow::onEventSetGameState(const EventData &event)
{
    const QString state = Parser::getString(event.data, "state");
    const QString uid = Parser::getString(event.data, "uid");
    if (state == "init")
        init();
    else if (state == "onUserJoined")
        _onUserJoined(uid);
    else if (state == "onUserOffline") {
        // The game copes with a player who went as it always does, and waits on them no more.
        for (auto awaited = _awaited.begin(); awaited != _awaited.end();)
            awaited = awaited->from.removeAll(uid) && awaited->from.isEmpty() ? _awaited.erase(awaited) : ++awaited;
        onUserOffline(uid);
    } else if (state == "leavingChannel" && uid == selfuid())
        onLeavingChannel();
    else if (state == "closeGame" && uid == selfuid())
        setGameStateEventGameClosed();
}

// Waiting on one device

void GameFlow::awaitFrom(const QString &state, const QStringList &from, double seconds, bool fromEach)
{
    QStringList others = from;
    others.removeAll(selfuid());
    others.removeAll(QString());
    // When any of them will do and this device is one, it acts itself.
    if (others.isEmpty() || (!fromEach && others.size() < from.size())) {
        stopAwaiting(state);
        return;
    }
    _awaited[state] = {others, fromEach, TimeUtil::Current() + qint64(seconds * 1000)};
}

void GameFlow::_heardFrom(const QString &state, const QString &sender)
{
    const auto awaited = _awaited.find(state);
    if (awaited != _awaited.end() && awaited->from.removeAll(sender) && (!awaited->fromEach || awaited->from.isEmpty()))
        _awaited.erase(awaited);
}

void GameFlow::_checkAwaited()
{
    const qint64 now = TimeUtil::Current();
    // A device that was stopped itself, and has just woken, does not blame the others for the time that it was away.
    constexpr qint64 longestFrame = 2000;
    if (const qint64 gap = now - _lastUpdate.value_or(now); gap > longestFrame) {
        for (Awaited &awaited : _awaited)
            awaited.deadline += gap;
    }
    _lastUpdate = now;
    const auto late = std::ranges::find_if(_awaited, [now](const Awaited &awaited) { return now >= awaited.deadline; });
    if (late == _awaited.end() || _isCloseGame)
        return;
    const QString silent = late->from.first();
    _awaited.clear();
    send("stalled", {{"stalledUid", silent}});
    // With the backend gone no copy comes back.
    after(3, [this, silent] { _closeForSilence(silent); });
}

void GameFlow::_onStalled(const Json &message)
{
    _closeForSilence(Parser::getString(message, "stalledUid"));
}

void GameFlow::_closeForSilence(const QString &uid)
{
    if (_isCloseGame || !players().contains(uid))
        return;
    const QString name = room()->namesByUid().value(uid);
    if (rules.stopsTasksOnClose)
        hub()->stopGameTasks();
    onCloseGame({});
    hub()->playerStoppedAnswering(uid == selfuid() ? QString() : name);
}

void GameFlow::loadContent(const QString &contentId, const Callback<Json> &onLoaded)
{
    // Content that did not come is asked for again once the backend answers, so the game does not go on without it.
    const auto loaded = [this, onLoaded](const Json &reply) {
        _contentAgain.stop();
        onLoaded(reply);
    };
    const auto failed = [this, contentId, onLoaded](const QString &error) {
        qInfo().nospace() << '[' << metaObject()->className() << "] loadContent error";
        _contentAgain.retry(error, [this, contentId, onLoaded] { loadContent(contentId, onLoaded); });
    };
    NetworkAPIManager::getContent({{"contentId", contentId}}, {this, loaded}, {this, failed});
}

void GameFlow::_onLoadReport(const Json &message)
{
    const QString uid = Parser::getString(message, "uid");
    if (uid == selfuid() || _taught.contains(uid))
        return;
    _taught.insert(uid);
    introduceTo(uid);
}

void GameFlow::introduceTo(const QString &)
{
    if (_decks.isEmpty())
        return;
    Json decks = Json::object();
    for (const Deck *deck : std::as_const(_decks))
        decks[deck->name().toStdString()] = deck->seen();
    send("seen", {{"decks", decks}});
}

void GameFlow::_onSeen(const Json &message)
{
    if (isOwn(message))
        return;
    const Json decks = Parser::getObject(message, "decks");
    for (Deck *deck : std::as_const(_decks))
        deck->learnSeen(Parser::getStringArray(decks, deck->name().toUtf8().constData()));
}

// The handshake

void GameFlow::sendEventLoaded()
{
    send("loadedGame");
}

void GameFlow::init()
{
    // It comes again when a newcomer loads before the start.
    _timeInit = TimeUtil::Current();
    cancelInvoke(&GameFlow::sendEventLoaded);
    if (!isInvoking(&GameFlow::sendEventReady) && !isGameInProgress())
        invokeRepeating(&GameFlow::sendEventReady, 1, rules.readyInterval);
    // Only the selector starts: after the last "ready", or once the time for them is up.
    if (!_hasHeardStart && !_isSendEventStartGame && !isGameInProgress())
        awaitFrom("start", {hub()->gameSelectorUid()}, Config::TIMEOUT_GAME_READY + 1 + graceSeconds);
}

void GameFlow::sendEventReady()
{
    sendReady({{"fullName", AuthenticationManager::user().name}});
}

void GameFlow::sendReady(const Json &keys) const
{
    Json data{{"game", rules.game}, {"readyuid", selfuid()}, {"state", "ready"}};
    data.update(keys);
    GameMessage::send(GameMessage::sign(data, GameMessage::Signature::ChannelFirst));
}

void GameFlow::stopSendingReady()
{
    cancelInvoke(&GameFlow::sendEventReady);
}

bool GameFlow::_isGathering() const
{
    return !isGameInProgress() && !_isSendEventStartGame && !_isCloseGame;
}

void GameFlow::_onReady(const Json &message)
{
    // A game would wait for ever for a player who is not there.
    const QString uid = Parser::getString(message, "readyuid");
    if (!_isGathering() || !players().contains(uid))
        return;

    onPlayerReady(uid, message);
    if (!isReady(uid))
        room()->uidsReady.append(uid);

    if (!isSelector() || (players().size() == 1 && startSinglePlayer()))
        return;
    if (room()->uidsReady.size() >= players().size())
        _requestStart();
}

void GameFlow::update()
{
    _checkAwaited();
    if (_timeInit && _isGathering() && isSelector()
        && TimeUtil::SecondsElapsed(*_timeInit) > Config::TIMEOUT_GAME_READY)
        _requestStart();
}

void GameFlow::_requestStart()
{
    _isSendEventStartGame = true;
    _timeInit.reset();
    sendEventStartGame();
}

void GameFlow::sendEventStartGame()
{
    send("start");
}

void GameFlow::expectStartFrom(const QString &uid)
{
    _startsAgain = uid;
    // What the last game waited for is over.
    _awaited.clear();
    awaitFrom("start", {uid}, graceSeconds);
}

void GameFlow::markInProgress()
{
    setIsGameInProgress(true);
    _isSendEventStartGame = true;
    _timeInit.reset();
    stopSendingReady();
}

void GameFlow::_onStart(const Json &message)
{
    _hasHeardStart = true;
    setPlaysAlone(false);
    startGame(message);
}

void GameFlow::beginSinglePlayer()
{
    setPlaysAlone(true);
    send("singlePlayer");
    room()->setIsGameStarted(true);
    showFaces();
    markInProgress();
    PlayerLayoutsController::instance()->arrangeSelfieStreams(true);
}

void GameFlow::hideSplashOnce()
{
    if (!std::exchange(_hideSplashScreenOnce, true))
        hub()->hidesplashGameLoaded(true);
}

void GameFlow::raiseGameStarted()
{
    GameMessage::raiseLocalState("gameStarted");
}

void GameFlow::showFaces(double followDelay)
{
    if (!faces)
        return;
    faces->setVisible(true);
    invoke(&GameFlow::enableFaceTracking, followDelay);
}

void GameFlow::enableFaceTracking()
{
    if (!_isCloseGame && !std::exchange(_activateFaceTrackingOnce, true))
        GameFaces::follow(faces);
}

void GameFlow::_onUserJoined(const QString &uid)
{
    // One who watches the others' game sees the room as it is, with everybody who comes after them, until their own
    // game starts and lays the tiles out.
    if (!_isSendEventStartGame && !isGameInProgress()
        && UIGameInstructionsController::instance()->isWaitingForOtherPlayers())
        PlayerLayoutsController::instance()->arrangeSelfieStreams(true);
    onUserJoined(uid);
    // Whatever room the game makes for the newcomer, their hub must hear that a game is on, to load it.
    after(2, [this] { sendEventInGame(); });
}

void GameFlow::sendEventInGame()
{
    // A game for one brings no next start that a newcomer could wait for. They are free to pick one together.
    if (_isSendEventStartGame && !playsAlone())
        hub()->sendEventInGame(rules.game);
}

// Closing

void GameFlow::setGameStateEventGameClosed()
{
    GameMessage::send(
        GameMessage::sign({{"state", "closeGame"}, {rules.closeNameKey, AuthenticationManager::user().name}}));
}

void GameFlow::_onCloseGame(const Json &message)
{
    if (rules.stopsTasksOnClose)
        hub()->stopGameTasks();
    onCloseGame(GameMessage::nameOf(Parser::getString(message, "uid"), message, rules.closeNameKey));
}

void GameFlow::onCloseGame(const QString &name)
{
    closeSoon(name);
}

void GameFlow::stopForLeaving()
{
    hub()->stopGameTasks();
}

void GameFlow::onLeavingChannel()
{
    stopForLeaving();
    removeListeners();
    room()->leaveChannel(false);
    hub()->closeGame();
}

void GameFlow::removeListeners()
{
    if (faces)
        GameFaces::stopFollowing(faces);
}

void GameFlow::closeSoon(const QString &name)
{
    if (std::exchange(_isCloseGame, true))
        return;
    removeListeners();
    // A delayed call, which no reset can stop.
    after(Clock::toSeconds(Clock::frame) + rules.closeDelay, [this, name] {
        closeNow();
        hub()->playerClosedGame(name);
    });
}

void GameFlow::closeNow()
{
    if (!std::exchange(_isCloseGame, true))
        removeListeners();
    hub()->closeGame();
    PlayerLayoutsController::instance()->arrangeSelfieStreams(false);
}
