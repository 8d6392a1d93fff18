#include "games/reaction/reflex/UIReactionTimeController.h"

#include "core/auth/AuthenticationManager.h"
#include "core/net/Parser.h"
#include "room/QuilloRoom.h"

#include <set>

namespace {
constexpr int slowestTime = 100;
}

UIReactionTimeController::UIReactionTimeController(QObject *parent)
    : SyncedGame(
        {.game = "reactionTime", .instructions = UIGameInstructionsController::ReactionTime, .holdsLayout = false},
        parent)
{
    on("readyAR", anyPlayer(), &UIReactionTimeController::_onReadyAR);
    on("userMouthOpened", named("uidMouthOpened"), &UIReactionTimeController::_onUserMouthOpened);
    // Every device says that the round is over once it has heard all, and so after every time that it heard: one that
    // says so while this device still waits for a time, its own included, would score the round without it.
    on("calculateScore", anyPlayer(), &UIReactionTimeController::_onCalculateScore);
    on("roundOver", anyPlayer(), &UIReactionTimeController::_onRoundOver);
    connect(&_mouthDetection, &MouthDetection::userMouthOpened, this, &UIReactionTimeController::onUserMouthOpened);
}

// Starting

void UIReactionTimeController::startGame(const Json &)
{
    resetToReady();
    _startingGame();
    // The round's moment waits for every player's device to be tracking the face.
    awaitFrom("readyAR", room()->uidsReady, 3 + graceSeconds, true);
}

Task UIReactionTimeController::_startingGame()
{
    log() << "startingGame";
    stopSendingReady();
    co_await nextFrame();
    co_await seconds(1);
    hideSplashOnce();
    room()->setIsGameStarted(true);
    layouts->assignSelfiesToGameLayers(0);
    showFaces();

    co_await nextFrame();
    _mouthDetection.setEnabled(true);
    markInProgress();

    co_await seconds(1.75);
    syncGroup->setVisible(true);
    raiseGameStarted();
    send("readyAR", {{"readyARUid", AuthenticationManager::user().userId}});
}

void UIReactionTimeController::_onReadyAR(const Json &message)
{
    const qsizetype before = _readyARUids.size();
    _readyARUids.insert(Parser::getString(message, "uid"));
    if (_readyARUids.size() > before && _readyARUids.size() == room()->uidsReady.size())
        startWaitingToOpenMouth();
}

// A round

void UIReactionTimeController::roundTimed(double untilStart)
{
    // The round ends once every player's device has reported, the slowest when its time is up. That time is counted in
    // frames, which a busy device draws far fewer of than the clock's.
    constexpr double fewestFramesPerSecond = 5;
    const double longest = untilStart + double(_timeToOpenMouth) / 1000 + slowestTime / fewestFramesPerSecond;
    awaitFrom("userMouthOpened", room()->uidsReady, longest + graceSeconds, true);
}

void UIReactionTimeController::prepareRound()
{
    setCounter(0);
    setMouthOpenInstructions(tr("open mouth\nwhen red"));
    timer->play("green_circle");
}

void UIReactionTimeController::beginRound()
{
    _calculateScoreCooldown = false;
    prepareRound();
    timer->show();
    _light.stop();
    _light = startTimer();
}

Task UIReactionTimeController::startTimer()
{
    _mouthDetection.mouthDetectionEnabled = true;
    co_await seconds(double(_timeToOpenMouth) / 1000);
    setMouthOpenInstructions(tr("Open Mouth!"));
    timer->play("red_circle");

    // The frame that shows the red light is the first, so only a mouth that opened before it reports 0.
    setCounter(1);
    while (counter() < slowestTime) {
        co_await nextFrame();
        setCounter(counter() + 1);
    }
    setMouthOpenInstructions(tr("too late!"));
    onUserMouthOpened();
}

void UIReactionTimeController::_stopTimer()
{
    _light.stop();
    _mouthDetection.mouthDetectionEnabled = false;
}

void UIReactionTimeController::onUserMouthOpened()
{
    _stopTimer();
    send("userMouthOpened", {{"uidMouthOpened", selfuid()}, {"userReactionTime", counter()}});
    if (counter() == 0) {
        timer->play("yellow_circle");
        setMouthOpenInstructions(tr("too early!"));
    }
    addPlayerReactionTimes(selfuid(), counter());
}

void UIReactionTimeController::_onUserMouthOpened(const Json &message)
{
    if (const QString uid = Parser::getString(message, "uidMouthOpened"); uid != selfuid())
        addPlayerReactionTimes(uid, std::clamp(Parser::getInt(message, "userReactionTime"), 0, slowestTime));
}

void UIReactionTimeController::addPlayerReactionTimes(const QString &uid, int frames)
{
    if (!isReady(uid) || playersReactionTimes.contains(uid))
        return;
    playersReactionTimes.insert(uid, frames);
    if (playersReactionTimes.size() >= room()->uidsReady.size())
        _endingRound();
}

Task UIReactionTimeController::_endingRound()
{
    send("calculateScore");
    co_await seconds(2);
    send("roundOver");
}

void UIReactionTimeController::_onCalculateScore()
{
    if (playersReactionTimes.size() >= room()->uidsReady.size())
        calculateScores();
}

void UIReactionTimeController::calculateScores()
{
    stopStartElements();
    _stopTimer();
    if (std::exchange(_calculateScoreCooldown, true))
        return;

    std::set<int> ranking(playersReactionTimes.begin(), playersReactionTimes.end());
    ranking.erase(0);
    for (const auto &[uid, frames] : playersReactionTimes.asKeyValueRange()) {
        log() << "scores:" << frames << "uid:" << uid;
        if (const auto rank = ranking.find(frames); rank != ranking.end())
            _points.add(uid, int(room()->uidsReady.size() - std::distance(ranking.begin(), rank)));
    }
}

void UIReactionTimeController::_onRoundOver()
{
    // Every device says so, once it has scored the round.
    if (isAdvancing() || !_calculateScoreCooldown)
        return;
    playersReactionTimes.clear();
    advanceRound();
}

// Ending

void UIReactionTimeController::showEndGame()
{
    _stopTimer();
    SyncedGame::showEndGame();
    invoke(&UIReactionTimeController::hideTimer, 1.5);
}

void UIReactionTimeController::resetToReady()
{
    SyncedGame::resetToReady();
    _stopTimer();
    _readyARUids.clear();
    playersReactionTimes.clear();
    hideTimer();
}

void UIReactionTimeController::removeListeners()
{
    SyncedGame::removeListeners();
    _mouthDetection.removeRecognitionResultListener();
}
