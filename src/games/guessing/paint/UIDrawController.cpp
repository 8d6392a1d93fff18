/*
 * Runs Nose Paint on top of the common word game: a start sequence, then turns that end by a tap
 * on a scoreboard or by the clock. The tap only stops the drawing and sends "update_points"; the
 * points are added where that message is heard, at most once per round. Both ways of ending a turn
 * go through _stopDrawing(), which takes away the brush and the tips. A player who is alone skips
 * all this and gets the drawing area once the splash has gone.
 */
#include "games/guessing/paint/UIDrawController.h"

#include "core/config/Config.h"
#include "games/common/hub/GameLobby.h"

namespace {
constexpr int guesserPoints = 100;
constexpr int drawerPoints = 50;
} // namespace

UIDrawController::UIDrawController(QObject *parent)
    : WordGame({.game = "draw", .instructions = UIGameInstructionsController::NosePaint, .stopsTasksOnClose = true},
               {.contentId = Config::DRAW_DEFAULT, .key = "word", .nextState = "next_drawer", .nextDelay = 1.5}, parent)
{
    // The drawer says who guessed, and earns points with them.
    on("update_points", turnAwarding(), &UIDrawController::_onUpdatePoints);
}

QString UIDrawController::wordToUnderlines(const QString &word)
{
    // "a cat" becomes "_  _ _ _ ": a blank brings its own trailing space, so a space in the word
    // shows as a wider gap.
    QString blanks;
    for (const QChar character : word)
        blanks += character == ' ' ? " " : "_ ";
    return blanks;
}

// Turns

Task UIDrawController::_startingGame(QStringList order, Json message)
{
    // A single-player start may still have this pending, and it would bring out the drawing area
    // in the middle of this sequence.
    cancelInvoke(&UIDrawController::hidingSplashScreen);
    _timer.stop();
    turnOffUI();
    co_await nextFrame();
    // Without the splash, the banner says what is coming while the faces get ready.
    if (hasHiddenSplash()) {
        // The order has not been taken yet, so the total comes from the argument: 3 players with 2
        // rounds each read "Round 1/6".
        setRoundText(QString("Round 1/%1").arg(order.size() * numOfRoundsPerPlayer()));
        roundAnimation->show();
    }
    co_await seconds(1);
    takeOrder(order);
    takeWord(message);
    showFaces();
    co_await nextFrame();
    markInProgress();

    co_await seconds(1);
    hideSplashOnce();
    raiseGameStarted();
    co_await nextFrame();
    roundAnimation->hide();
    showStartElements();
}

void UIDrawController::beginTurn()
{
    WordGame::beginTurn();
    // Set from the flag rather than just switched on, so that the same call puts the area away for
    // everyone who is not drawing.
    draw->enableDrawElements(isMyTurn());
    showTapAnywhereTip(isMyTurn());
    if (isMyTurn() && !GameLobby::instance()->getGameToolTipsShownBefore(GameLobby::ToolTip::nosePaintDrawer))
        invoke(&UIDrawController::showingDrawerScoreboardTooltips, 5);
}

void UIDrawController::showingDrawerScoreboardTooltips()
{
    // The word may have been guessed by now.
    showScoreboardTooltips(isPerforming());
}

void UIDrawController::onTapPlayerScoreboard(const QString &uid)
{
    if (!acceptsTap(uid))
        return;
    // The clock stops before the message goes out, so that onTimeOut() does not end the same turn
    // as well.
    _timer.stop();
    _stopDrawing();
    send("update_points", {{"round", _round}, {"playerCorrectUid", uid}});
}

void UIDrawController::_onUpdatePoints(const Json &message)
{
    // A round that is named must be the current one, and it counts once. In round 3, a second
    // message for 3 finds _lastRound at 3 and is dropped, and a late one for 2 fails the first
    // test.
    const int round = Parser::getInt(message, "round");
    if ((round != 0 && round != _round) || round <= _lastRound)
        return;
    _lastRound = round;
    _canTapScoreboards = false;
    _timer.stop();
    setIsWordRevealed(true);
    _points.add(Parser::getString(message, "playerCorrectUid"), guesserPoints);
    _points.add(Parser::getString(message, "uid"), drawerPoints);
    passTurnSoon();
}

void UIDrawController::onTimeOut()
{
    // Nobody is paid here. The word stays in view for 1.5 seconds before turnOffUI() clears the
    // stage.
    setIsWordRevealed(true);
    _stopDrawing();
    invoke(&UIDrawController::turnOffUI, 1.5);
    if (_round > totalRounds())
        showEndGame();
    else if (isMyTurn())
        passTurn();
}

void UIDrawController::_stopDrawing()
{
    hideTapAnywhereTip();
    showScoreboardTooltips(false);
    setIsPerforming(false);
    draw->disablePainting();
}

void UIDrawController::turnOffUI()
{
    WordGame::turnOffUI();
    // However a turn ends, its painting must not stay in the picture.
    if (!playsAlone())
        _stopDrawing();
}

void UIDrawController::resetToReady()
{
    WordGame::resetToReady();
    // The next game counts from round 1 again; with the old number left here, its first rounds
    // would look as if they had been paid already.
    _lastRound = 0;
}

// Alone

bool UIDrawController::startSinglePlayer()
{
    beginSinglePlayer();
    setTurnUid(selfuid());
    // The first word is set while the splash is still up, 1.5 seconds before the drawing area
    // appears.
    onTapRefreshWord();
    invoke(&UIDrawController::hidingSplashScreen, 1.5);
    return true;
}

void UIDrawController::hidingSplashScreen()
{
    draw->enableDrawElements(true);
    showTapAnywhereTip(true);
    raiseGameStarted();
    hideSplashOnce();
}

void UIDrawController::onTapRefreshWord()
{
    setSinglePlayerWordToDraw("DRAW:\n" + _deck.draw());
}

// Newcomers

void UIDrawController::onUserJoining()
{
    if (!_hideSplashScreenOnce)
        return;
    // The slots are read after the wait and not before it, so a turn that changes meanwhile is
    // respected. With nobody in slot 0, the player whose turn it is takes it.
    after(2, [this] {
        // On the end screen the winner keeps the large slot.
        selfieStreams()->repositionSelfieMasks(selfieStreams()->uidsBySlot().value(0, turnUid()));
    });
}
