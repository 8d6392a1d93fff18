#include "games/common/hub/GamesController.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"
#include "core/util/TimeUtil.h"
#include "games/common/flow/GameFlow.h"
#include "games/common/hub/GameFaces.h"
#include "games/common/hub/GameLobby.h"
#include "games/common/hub/GameMessage.h"
#include "games/common/hub/UIGameInstructionsController.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Scheduler.h"
#include "platform/phone/Haptics.h"
#include "room/QuilloRoom.h"
#include "room/face/FacePicture.h"
#include "room/face/objects/FacesController.h"
#include "room/tiles/PlayerLayoutsController.h"

namespace {

/// Seconds. Well beyond the time to load and the time to get ready together.
constexpr double longestWaitForStart = 40;

/// Seconds. A pick goes out again every 4 s, and the third is given 2 s to come back.
constexpr double longestWaitForRelay = 10;

/// However long a name, the banner has room for what the player did.
constexpr int longestName = 40;

QuilloRoom *room()
{
    return QuilloRoom::instance();
}

UIGameInstructionsController *instructions()
{
    return UIGameInstructionsController::instance();
}

bool hasGame()
{
    return room()->isGameLoading() || room()->isGameLoaded();
}

} // namespace

void GamesController::start()
{
    EventManager::instance()->eventGame.addListener(this, &GamesController::onEventGame);
    EventManager::instance()->eventPlayerState.addListener(this, &GamesController::onEventPlayerState);
    connect(room(), &QuilloRoom::isGameStartedChanged, this, [this] {
        if (room()->isGameStarted() && !_scene.isEmpty())
            setIsJoystickExit(true);
    });
    Application::instance()->onQuit.addListener(this, [this] {
        if (_isPlayingGame)
            _session.report(_loadedGamePlaysAlone());
    });
}

bool GamesController::isHost() const
{
    return room()->selfuid() == _gameSelectorUid;
}

GameFlow *GamesController::_loadedGame() const
{
    const QQuickItem *scene = SceneManager::instance()->root(_scene);
    return scene ? scene->findChild<GameFlow *>() : nullptr;
}

bool GamesController::_loadedGamePlaysAlone() const
{
    const GameFlow *game = _loadedGame();
    return game && game->playsAlone();
}

QStringList GamesController::players()
{
    const QStringList uids = room()->uids();
    return uids.isEmpty() ? QStringList{room()->selfuid()} : uids;
}

// Picking

void GamesController::onTapSelectGame(const QString &game)
{
    Haptics::medium();
    if (!Config::GAME_SCENES.contains(game) || !_scene.isEmpty())
        return;
    if (room()->cantConnectVideoChannel()) {
        _gameSelectorUid = room()->selfuid();
        _beginLoading(game);
        return;
    }

    resetPlayersState(true);
    _game = game;
    room()->setIsReadyToPlay(true);
    _gameSelectorUid = room()->selfuid();
    _unrelayedPick.clear();
    _awaitRelay(game);
    invokeRepeating(&GamesController::sendEventLoadGame, 0, 4);
    GameLobby::instance()->HideGamesList();
}

void GamesController::_awaitRelay(const QString &game)
{
    // Every game is loaded from the backend's relay of its pick, so until then the player is told what is awaited.
    setIsWaitingForZib(true);
    instructions()->enableLoadingGameInstruction(Config::GAME_NAMES[game]);
    gameLoadingSplash->play("gameLoadingSplash");
    invoke(&GamesController::_onPickUnrelayed, longestWaitForRelay);
}

void GamesController::_endRelayWait()
{
    cancelInvoke(&GamesController::_onPickUnrelayed);
    setIsWaitingForZib(false);
}

void GamesController::_onPickUnrelayed()
{
    _unrelayedPick = _game;
    // Should the backend relay the pick after all, the others call it off at once rather than wait for this device.
    _reportCouldNotLoad();
    _onCouldNotLoadGame();
    setWasPickUnrelayed(true);
}

void GamesController::sendEventLoadGame()
{
    GameMessage::send(
        GameMessage::sign({{"game", _game}, {"state", "loadGame"}, {"fullName", AuthenticationManager::user().name}}));
}

void GamesController::sendEventInGame(const QString &game)
{
    GameMessage::send(GameMessage::sign({{"game", game}, {"state", "in_game"}}));
}

// Loading

void GamesController::onEventGame(const EventData &event)
{
    const QString state = Parser::getString(event.data, "state");
    const QString game = Parser::getString(event.data, "game");
    // A pick and a load report are each their sender's own, whatever uid they claim.
    const std::optional<QString> sender = GameMessage::senderOf(event.data);
    if (!sender)
        return;

    const bool isOthers = *sender != room()->selfuid();
    if (state == "loadGame") {
        if (!Config::GAME_SCENES.contains(game) || (!isOthers && game == _unrelayedPick))
            return;
        if (_loadedGamePlaysAlone() && isOthers)
            _giveWayToPick(GameMessage::nameOf(*sender, event.data, "fullName"), game);
        if (hasGame()) {
            // A newcomer who picked before they heard of this game hears of it now.
            if (room()->isGameStarted() && isOthers)
                sendEventInGame(_game);
            return;
        }
        // Of two who pick at once, the one whom the backend relayed first is the selector on every device.
        _gameSelectorUid = *sender;
        if (!isHost())
            cancelInvoke(&GamesController::sendEventLoadGame);
        for (const QString &uid : room()->otherUserIds())
            room()->hideAddFriendShortcutButton(uid);
        _beginLoading(game);
    } else if (state == "loadedGame") {
        _onLoadedGame(*sender);
    } else if (state == "start" || state == "singlePlayer") {
        if (!_scene.isEmpty())
            _session.begin(_scene);
    } else if (state != "closeGame") {
        if (state == "in_game" && isOthers && _isLonePick(game))
            _giveWayToRunningGame();
        _joinLate(game);
    }
}

bool GamesController::_isLonePick(const QString &runningGame) const
{
    const bool hasOthersLoaded
        = std::ranges::any_of(uidsLoaded, [](const QString &uid) { return uid != room()->selfuid(); });
    return hasGame() && isHost() && runningGame != _game && !room()->isGameStarted() && !hasOthersLoaded;
}

void GamesController::_giveWayToRunningGame()
{
    // This player came in while the others played, and picked before hearing of it. Theirs is the game, from its
    // next start.
    closeGame();
    room()->setIsReadyToPlay(true);
}

void GamesController::_giveWayToPick(const QString &name, const QString &game)
{
    // Somebody who has joined wants to play with this player, whose game was for one.
    closeGame();
    PlayerLayoutsController::instance()->arrangeSelfieStreams(false);
    _tell(name.left(longestName) + "\nstarted " + Config::GAME_NAMES[game]);
}

void GamesController::_beginLoading(const QString &game)
{
    _endRelayWait();
    room()->setIsGameLoading(true);
    GameLobby::instance()->HideGamesListOnGameStart();
    instructions()->enableLoadingGameInstruction(Config::GAME_NAMES[game]);
    gameLoadingSplash->play("gameLoadingSplash");

    loadGame(game);
    invoke(&GamesController::_onNeverStarted, longestWaitForStart);
    _isPlayingGame = true;
    _timeInit = TimeUtil::Current();
    setTimeoutCountdownText(QString::number(Config::TIMEOUT_READY));
    if (!room()->isSendFrame())
        room()->enablePushFrames();
}

void GamesController::_joinLate(const QString &game)
{
    if (hasGame() || !_scene.isEmpty() || !room()->isReadyToPlay() || !Config::GAME_SCENES.contains(game))
        return;
    loadGame(game);
    GameLobby::instance()->HideGamesListOnGameStart();
    instructions()->showWaitingForOtherPlayers(true);
}

void GamesController::loadGame(const QString &game)
{
    // A late joiner has a scene before it counts as loaded.
    _unloadScene();
    _game = game;
    _scene = Config::GAME_SCENES[game];
    SceneManager::instance()->loadOnTop(_scene);
    AnalyticsManager::sendEvent("loadGame", {{"game", _scene}, {"userId", AuthenticationManager::user().userId}});
}

void GamesController::_unloadScene()
{
    SceneManager::instance()->unload(std::exchange(_scene, {}));
}

void GamesController::_onLoadedGame(const QString &uid)
{
    // A report that comes after the game has closed must not count towards the next one.
    if (_scene.isEmpty() || uidsLoaded.contains(uid))
        return;
    uidsLoaded.append(uid);

    const bool isOwn = uid == room()->selfuid();
    if (isOwn) {
        room()->setIsGameLoading(false);
        room()->setIsGameLoaded(true);
        // One who watches the others' game has no end of it to offer, until their own starts.
        setIsJoystickExit(!instructions()->isWaitingForOtherPlayers());
    }
    if (uidsLoaded.size() >= players().size() && room()->isGameLoaded() && !room()->isGameStarted()) {
        _stopTimeout();
        GameMessage::raiseLocalState("init");
    }
    if (isOwn) {
        NetworkAPIManager::sendEvent("playerState",
                                     GameMessage::sign({{"state", "loadedGame"},
                                                        {"fullName", AuthenticationManager::user().name},
                                                        {"selectingGameUid", uid}}));
    }
}

void GamesController::update()
{
    if (!_timeInit)
        return;
    const qint64 left = Config::TIMEOUT_READY - TimeUtil::SecondsElapsed(*_timeInit);
    setTimeoutCountdownText(QString::number(left));
    if (left <= 0)
        couldNotLoadGame();
}

void GamesController::couldNotLoadGame()
{
    _stopTimeout();
    _reportCouldNotLoad();
    // With the backend gone no copy comes back, and the splash would cover the app for good.
    invoke(&GamesController::_onCouldNotLoadGame, 3);
}

void GamesController::_reportCouldNotLoad()
{
    // It names the load that failed, so that it ends that one and no other.
    NetworkAPIManager::sendEvent(
        "playerState",
        GameMessage::sign({{"state", "couldNotLoadGame"}, {"game", _game}, {"gameSelectorUid", _gameSelectorUid}}));
}

void GamesController::callOffGame()
{
    if (instructions()->isWaitingForOtherPlayers())
        closeGame();
    else
        _onCouldNotLoadGame();
}

void GamesController::_stopTimeout()
{
    cancelInvoke(&GamesController::sendEventLoadGame);
    cancelInvoke(&GamesController::_onCouldNotLoadGame);
    _timeInit.reset();
    setTimeoutCountdownText({});
}

void GamesController::onEventPlayerState(const EventData &event)
{
    const QString state = Parser::getString(event.data, "state");
    if (state == "userJoined")
        _offerFriendship(Parser::getString(event.data, "uid"), Parser::getString(event.data, "userId"));
    else if (state == "couldNotLoadGame" && _isOfThisLoad(event.data))
        _onCouldNotLoadGame();
}

bool GamesController::_isOfThisLoad(const Json &report) const
{
    // A newcomer who picked a game of their own while this one was on reports only on theirs.
    return hasGame() && Parser::getString(report, "game") == _game
        && Parser::getString(report, "gameSelectorUid") == _gameSelectorUid
        && players().contains(GameMessage::senderOf(report).value_or(QString()));
}

void GamesController::_onCouldNotLoadGame()
{
    closeGame();
    setWasPickUnrelayed(false);
    couldNotLoad->restart("closedGame_scaleIn");
    stopGameTasks();
    activateFaceTrackingElements();
    PlayerLayoutsController::instance()->arrangeSelfieStreams(false);
}

void GamesController::_onNeverStarted()
{
    // "start" is sent once. When it is lost, nothing else would take the splash away.
    _onCouldNotLoadGame();
}

void GamesController::hidesplashGameLoaded(bool isGameLoaded)
{
    cancelInvoke(&GamesController::_onNeverStarted);
    gameLoadingSplash->play("gameLoadingSplash_finished");
    setTimeoutCountdownText({});
    if (isGameLoaded) {
        // A device that missed somebody's report must not call off a game that has begun.
        _stopTimeout();
        instructions()->enableInstructionsButton(true);
        GameLobby::instance()->showInstructionsToolTip();
    }
}

void GamesController::turnSplashScreenInactive()
{
    gameLoadingSplash->play({});
}

// Closing

void GamesController::onTapGamesListButton()
{
    AnalyticsManager::tapButton("onTapGamesListButton");
    Haptics::light();
    // A newcomer's scene is loaded before it counts as loaded, and another game must not be picked over it.
    const bool isGameOn = hasGame() || !_scene.isEmpty();
    if (isGameOn && !room()->isGameStarted()) {
        // The newcomer watches the others' game, which is not theirs to end.
        if (instructions()->isWaitingForOtherPlayers())
            _tell("It's the others' game,\nso it's theirs to end.");
        return;
    }
    if (GameLobby::instance()->isRoomFullShown() || gamesListButtonCooldown.isLocked())
        return;
    if (room()->isGameStarted())
        endGameWarning->setVisible(true);
    else
        GameLobby::instance()->onTapShowGamesList();
}

void GamesController::enableGamesListButtonCooldown()
{
    gamesListButtonCooldown.lock(2.5);
}

void GamesController::onTapEndGameWarning()
{
    onTapCloseEndGameWarning();
    room()->closingGame();
}

void GamesController::onTapCloseEndGameWarning()
{
    endGameWarning->setVisible(false);
}

void GamesController::closeGame()
{
    room()->setIsReadyToPlay(false);
    PlayerLayoutsController::instance()->setIsHeldByGame(false);
    setIsJoystickExit(false);
    const bool wasAlone = _loadedGamePlaysAlone();
    _unloadScene();
    resetPlayersState(false);
    room()->resizeRectPushFrame(false);
    showAddFriendButtons();

    onTapCloseEndGameWarning();
    instructions()->enableInstructionsButton(false);
    instructions()->showInstructions(false);
    instructions()->showWaitingForOtherPlayers(false);
    instructions()->loadGameInstructions(UIGameInstructionsController::NoGame);

    _session.report(wasAlone);
    _isPlayingGame = false;
}

void GamesController::stopGameTasks()
{
    if (const QQuickItem *scene = SceneManager::instance()->root(_scene))
        Scheduler::stopTasksWithin(scene);
    stopTasks();
}

void GamesController::resetPlayersState(bool isStartGame)
{
    room()->setIsGameStarted(false);
    room()->setIsGameLoading(false);
    room()->setIsGameLoaded(false);
    room()->uidsReady.clear();
    uidsLoaded.clear();
    if (!isStartGame)
        _gameSelectorUid.clear();
    _endRelayWait();
    _stopTimeout();
    hidesplashGameLoaded(false);
}

void GamesController::playerClosedGame(const QString &name)
{
    if (!name.isEmpty())
        _tell(name.left(longestName) + "\nended the game");
}

void GamesController::playerStoppedAnswering(const QString &name)
{
    _tell(name.isEmpty() ? "Your app stopped\nanswering" : name.left(longestName) + "'s app\nstopped answering");
}

void GamesController::_tell(const QString &text)
{
    setClosedGameText(text);
    closedGameGroup->restart("closedGame_scaleIn");
}

// Add-friend buttons

void GamesController::showAddFriendButtons()
{
    const auto userIds = room()->userIdsByUid();
    for (const auto &[uid, userId] : userIds.asKeyValueRange())
        _offerFriendship(uid, userId);
}

void GamesController::hideAddFriendButtonAfterUserInvite(const QString &userId)
{
    if (!_isPlayingGame)
        room()->hideAddFriendShortcutButton(room()->userIdsByUid().key(userId));
}

void GamesController::showAddFriendButtonAfterFriendshipEnds(const QString &userId)
{
    const QString uid = room()->userIdsByUid().key(userId);
    if (!_isPlayingGame && !uid.isEmpty())
        _offerFriendship(uid, userId);
}

void GamesController::_offerFriendship(const QString &uid, const QString &userId)
{
    if (userId != AuthenticationManager::user().userId && !GameLobby::instance()->isFriend(userId))
        room()->showAddFriendShortcutButton(uid, userId);
}

// Face tracking

void GamesController::activateFaceTrackingElements()
{
    FacePicture::instance()->activate();
    // A delayed call, because a game that closes meanwhile stops the hub's tasks.
    if (!std::exchange(_activateCameraImageOnce, true))
        invoke(&GamesController::enableCameraImageAndFace, Clock::toSeconds(Clock::frame) + 0.25);
}

void GamesController::hideFaceTrackingElements()
{
    FacePicture::instance()->hide();
}

void GamesController::enableCameraImageAndFace()
{
    FacePicture::instance()->manager.enableCameraImage();
    if (FacesController *faces = FacesController::instance(); faces && Config::deployment().IS_NEW_FACES) {
        faces->setVisible(true);
        GameFaces::follow(faces);
    }
}
