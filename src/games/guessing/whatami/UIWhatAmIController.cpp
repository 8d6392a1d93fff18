/*
 * Supplies the objects for a guesser's turn and works out which of them were missed. In a turn,
 * showNext() puts an object on, appends it to _answers and asks it; a pass then notes its index,
 * and the end message carries the lists from which onEndGame() builds the results. A device that
 * arrives in the middle of a turn joins through the first judgement it hears that reports a game
 * in progress.
 */
#include "games/guessing/whatami/UIWhatAmIController.h"

#include "room/QuilloRoom.h"

UIWhatAmIController::UIWhatAmIController(QObject *parent)
    : GuesserGame({.game = "what_am_i", .instructions = UIGameInstructionsController::WhatAmI}, {.reveal = 2}, parent)
{
    keepsDeck(_objects);
    connect(this, &UIWhatAmIController::defaultFacesChanged, this, [this] { _objects.setCards(defaultFaces()); });
    connect(this, &GuesserGame::verdictChanged, this, [this] {
        // The answer being judged is the last one appended, so passing the third answer stores
        // "2".
        if (isGuesser() && verdict() == Passed)
            _passedAnswers.append(QString::number(_answers.size() - 1));
    });
}

void UIWhatAmIController::hear(const QString &state, const Json &message)
{
    // Judgements say that a turn is on, and how much is left of it.
    const bool isJudgement = state == "correct" || state == "passed";
    if (isJudgement && !room()->isGameStarted())
        learnGuesserFrom(message);
    // The exchange stands last, so the one chance to join is used up only when all the other
    // conditions hold.
    if (isJudgement && Parser::getBoolean(message, "isGameInProgress") && !room()->isGameStarted() && !_isCloseGame
        && !std::exchange(_joinGameInProgressOnce, true)) {
        // From the answer that this judgement was made on.
        _currentIndex = Parser::getInt(message, "currentIndex");
        _joinTurn(Parser::getInt(message, "time"));
    }
    // Comes last, so that the base class handles this same judgement with the index and the phase
    // already in place.
    GuesserGame::hear(state, message);
}

void UIWhatAmIController::_joinTurn(int time)
{
    // The time comes from another device, so it is kept within the turn: with 60 seconds, 75
    // becomes 60 and -5 becomes 0.
    _timer.startTimerCountdown(std::clamp(time, 0, totalTime()));
    setIsGameInProgress(true);
    setPhase(Turn);
    raiseGameStarted();
    send("addPlayer", Candidates::ownProfile(), GameMessage::Signature::ChannelFirst);
}

void UIWhatAmIController::beginTurn()
{
    setWornObject({});
    // Both lists go together, because the passed ones are indexes into the answers.
    _answers.clear();
    _passedAnswers.clear();
    _timer.startTimerCountdown(totalTime());
}

void UIWhatAmIController::_wearNextObject()
{
    setWornObject(_objects.draw(_answers));
}

void UIWhatAmIController::showNext()
{
    _wearNextObject();
    if (wornObject().isEmpty())
        return;
    // Appended before it is asked, since a pass takes its index from the size of this list. When
    // the draw gave nothing, neither step happens.
    _answers.append(wornObject());
    ask(wornObject());
}

void UIWhatAmIController::sendEventEndGame()
{
    send("endGame", {{"answers", _answers}, {"correct", _correctAnswers}, {"passed", _passedAnswers}});
}

void UIWhatAmIController::onEndGame(const Json &message)
{
    setIsGameInProgress(false);
    const QStringList answers = Parser::getStringArray(message, "answers");
    const QStringList passed = Parser::getStringArray(message, "passed");
    const auto isPassed = [&](int row) { return passed.contains(QString::number(row)); };
    // Answers are judged in order, so only the last can have been cut short by the clock.
    qsizetype judged = Parser::getStringArray(message, "correct").size();
    for (int row = 0; row < answers.size(); ++row)
        judged += isPassed(row) ? 1 : 0;
    // With 5 answers, 3 correct and "1" passed, judged is 4: row 4 was cut short by the clock, row
    // 1 was passed, and the other three count.
    showResults(message, answers, [&](int row) { return row >= judged || isPassed(row); });
}

void UIWhatAmIController::playAgain(bool isOwnWish)
{
    // The last guesser would wear it while the next one is picked.
    setWornObject({});
    GuesserGame::playAgain(isOwnWish);
}

void UIWhatAmIController::onTapScreenChangeObject()
{
    showTapAnywhereToolTip(false);
    // Changes only what is worn: nothing is added to the answers and nobody is asked to judge.
    _wearNextObject();
}
