/*
 * Takes a turn from Waiting through Picking, Picked and Telling to TurnOver. The teller's messages
 * move the other devices along: "selected_joke" starts the telling, "next_round" closes the laughs
 * and "next_host" clears the stage for the next teller. Laughs are reported by the laugher's
 * device and counted in _onUserLaughed(), which ends the turn early when everyone has laughed.
 * _isLastTurn decides between another turn and the end screen, and is worked out again whenever
 * the number of players may have changed it.
 */
#include "games/reaction/jokes/UIBadJokesController.h"

#include "core/config/Config.h"
#include "core/services/AnalyticsManager.h"
#include "games/common/hub/GameLobby.h"
#include "room/QuilloRoom.h"

namespace {
// Both from the moment that the joke is picked.
constexpr double timerDelay = 1.2;
constexpr double detectorDelay = 3;
} // namespace

UIBadJokesController::UIBadJokesController(QObject *parent)
    : TurnGame({.game = "bad_jokes",
                .instructions = UIGameInstructionsController::BadJokes,
                .closeNameKey = "closeGameName",
                .stopsTasksOnClose = true},
               parent)
{
    // The teller offers jokes and picks one.
    on("used_jokes", turn(), &UIBadJokesController::_onUsedJokes);
    on("selected_joke", turn(), &UIBadJokesController::_onSelectedJoke);
    // Only the laugher's own device sees the laugh.
    on("userLaughed", named("uidLaughed"), &UIBadJokesController::_onUserLaughed);
    on("next_host", turnOrStandIn(), &UIBadJokesController::_onNextHost);
}

void UIBadJokesController::start()
{
    TurnGame::start();
    keepsDeck(jokesController->deck());
    connect(laughDetection, &LaughDetection::userLaughed, this, &UIBadJokesController::onUserLaugh);
    const auto setJokes
        = [this](const Json &reply) { jokesController->setJokes(Parser::getStringArray(reply, "items")); };
    loadContent(Config::BAD_JOKES_DEFAULT, {this, setJokes});
}

void UIBadJokesController::OnTapReady()
{
    if (_pressedButtonOnce.tryLock(1))
        sendReady(Json::object());
}

Task UIBadJokesController::_startingGame(QStringList order, Json)
{
    _clearTurn();
    co_await nextFrame();
    co_await seconds(1);
    takeOrder(order);
    // This and the test for the last turn both read the players' order, so they must follow
    // takeOrder().
    _enterPlayers();
    _isLastTurn = _round >= totalRounds();
    jokesController->maskController->hideAllARMasks();
    showFaces();

    co_await nextFrame();
    laughDetection->setEnabled(true);
    markInProgress();
    co_await seconds(1);
    hideSplashOnce();
    raiseGameStarted();

    co_await nextFrame();
    showStartElements(0.25);
}

void UIBadJokesController::_enterPlayers()
{
    // A late joiner missed the handshake, and would neither show the others' points nor notice their game ending.
    if (room()->uidsReady.isEmpty()) {
        // Stands in for the list that the handshake would have left: everyone still here except
        // this player.
        room()->uidsReady = _playersLeft();
        room()->uidsReady.removeOne(selfuid());
    }
    // Those who were never ready tell jokes as well.
    for (const QString &uid : _playersLeft()) {
        // A player who already has points is passed over, so that the score is not entered anew.
        if (_points.of(uid) == 0)
            _points.enter(uid);
    }
}

QStringList UIBadJokesController::_playersLeft() const
{
    // Keeps the order of the turns and drops those who have gone. The number of rounds and the
    // wait for laughs both rest on this list.
    QStringList uids = _playersOrders;
    uids.removeIf([](const QString &uid) { return !players().contains(uid); });
    return uids;
}

// Picking

void UIBadJokesController::beginTurn()
{
    setPhase(Picking);
    if (isMyTurn()) {
        badJokesTooltips->setVisible(
            !GameLobby::instance()->getGameToolTipsShownBefore(GameLobby::ToolTip::badJokesJokeTeller));
        jokesController->offer();
    } else {
        jokesController->maskController->hideAllARMasks();
    }
    // The pick is replayed now that the phase is Picking. The call also clears the flag, since the
    // phase is no longer Waiting.
    if (_isJokePickedEarly)
        _onSelectedJoke();
}

void UIBadJokesController::OnTimerEnd20Seconds()
{
    // Has an effect only where a choice is still open, which is on the teller's device.
    jokesController->on20SecondsTimerOver();
    expectTurnToPass();
}

void UIBadJokesController::_onSelectedJoke()
{
    // A pick can arrive before this device has begun the turn. It is remembered then, and
    // beginTurn() acts on it; in later phases it is ignored.
    _isJokePickedEarly = phase() == Waiting;
    if (phase() == Picking)
        setSequence(_tellingJoke());
}

// Telling

Task UIBadJokesController::_tellingJoke()
{
    jokesController->setIsChoosing(false);
    setPhase(Picked);
    co_await seconds(timerDelay);
    // The turn may have ended during the wait, and must not be brought back to Telling.
    if (phase() == Picked)
        setPhase(Telling);
    // The rest of the 3 seconds: 3 - 1.2 leaves 1.8.
    co_await seconds(detectorDelay - timerDelay);
    // The teller's own laugh is not listened for, and the detector stays off if the telling is
    // already over.
    laughDetection->laughDetectionEnabled = phase() == Telling && !isMyTurn();
}

void UIBadJokesController::onUserLaugh()
{
    send("userLaughed", {{"uidLaughed", selfuid()}});
    AnalyticsManager::tapButton("userLaughed");
}

void UIBadJokesController::_onUserLaughed(const Json &message)
{
    const QString uid = Parser::getString(message, "uidLaughed");
    // Those who can still laugh: neither the teller nor anyone counted before. A uid that is not
    // among them is dropped, so nobody counts twice. With teller A and players B, C and D, a laugh
    // from B leaves C and D, and the turn goes on; the last of the three empties the list and ends
    // it.
    QStringList remaining = _playersLeft();
    remaining.removeIf([this](const QString &player) { return player == turnUid() || laughers().contains(player); });
    if (!_isLaughPhase() || !remaining.removeOne(uid))
        return;

    setLaughers(laughers() + QStringList{uid});
    _points.showBadges(_points.badges() + QStringList{uid});
    // The point goes to the teller, one for each player who laughs.
    _points.add(turnUid(), 1);
    if (!remaining.isEmpty())
        return;

    _stopListening();
    // The flag is taken only on the teller's device, and keeps passTurn() from sending the same
    // messages again.
    const bool passes = isMyTurn() && !std::exchange(_hasPassedTurn, true);
    if (passes)
        send("next_round");
    if (_isLastTurn)
        showEndGame();
    else if (passes)
        setSequence(_passingAfterLaughs());
    else
        expectTurnToPass();
}

Task UIBadJokesController::_passingAfterLaughs()
{
    co_await seconds(0.5);
    // "next_round" has already gone out, so only the second half of passTurn() is left to send.
    send("next_host");
}

// The laugh phase goes on until the teller's "next_round", so that all devices count the same laughs.
void UIBadJokesController::OnTimerEnd15Seconds()
{
    // Only the detector stops here. The phase stays as it is, so laughs already on their way can
    // still be counted.
    laughDetection->laughDetectionEnabled = false;
    if (_isLastTurn) {
        if (isMyTurn())
            send("next_round");
        showEndGame();
    } else if (isMyTurn()) {
        passTurn();
    } else {
        expectTurnToPass();
    }
}

void UIBadJokesController::_stopListening()
{
    laughDetection->laughDetectionEnabled = false;
    setPhase(TurnOver);
}

// Between turns

void UIBadJokesController::passTurn()
{
    // The turn may have been passed already when the last player laughed.
    if (std::exchange(_hasPassedTurn, true))
        return;
    send("next_round");
    send("next_host");
}

int UIBadJokesController::totalRounds() const
{
    // Shrinks as players leave: 4 players with 2 rounds each make 8, and 6 once one has gone.
    return int(_playersLeft().size()) * numOfRoundsPerPlayer();
}

void UIBadJokesController::nextRound()
{
    // The phase tells whether this device has closed the turn itself. If it has not, the message
    // does so here, and on the last turn it leads straight to the end screen.
    if (_isLaughPhase() && _isLastTurn) {
        showEndGame();
        return;
    }
    if (_isLaughPhase()) {
        _stopListening();
        expectTurnToPass();
    }
    // Keeps the round from climbing past a total that may have shrunk.
    if (_round < totalRounds())
        TurnGame::nextRound();
}

// The exchange below tests whether the turn just ended was the last, and in the same step stores
// the answer for the one to come.
void UIBadJokesController::_onNextHost()
{
    // Until the stage is up, the start sequence still has the splash to take away.
    if (!selfieStreams()->isArranged())
        return;
    // Dropped first, so that a telling or passing sequence that is still waiting does not reach
    // into the next turn.
    setSequence({});
    _clearTurn();
    // After the last turn it comes only from one who stands in for a silent teller.
    if (std::exchange(_isLastTurn, _round >= totalRounds())) {
        showEndGame();
        return;
    }
    advanceTurn();
    startNextRound(1);
}

void UIBadJokesController::_clearTurn()
{
    laughDetection->laughDetectionEnabled = false;
    jokesController->resetJokeAndARMask();
    setLaughers({});
    // Waiting is also what lets a pick that comes before beginTurn() be remembered.
    setPhase(Waiting);
    _isJokePickedEarly = false;
    _hasPassedTurn = false;
}

// The end

void UIBadJokesController::showEndGame()
{
    // Moves the phase to TurnOver and switches the detector off, whichever path led to the end.
    _stopListening();
    jokesController->maskController->hideAllARMasks();
    TurnGame::showEndGame();
}

void UIBadJokesController::resetToReady()
{
    TurnGame::resetToReady();
    _clearTurn();
    _points.showBadges(players());
}

// With 3 players and one round each, a player who leaves in round 2 cuts the total to 2, so the
// current turn becomes the last. Once a turn is over, its flag is left alone.
void UIBadJokesController::onUserOffline(const QString &uid)
{
    TurnGame::onUserOffline(uid);
    // The game is shorter without them.
    if (phase() == Picking || _isLaughPhase())
        _isLastTurn = _round >= totalRounds();
}

void UIBadJokesController::removeListeners()
{
    laughDetection->removeRecognitionResultListener();
    TurnGame::removeListeners();
}
