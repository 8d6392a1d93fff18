/*
 * Plays the guesser's turn: the clock runs on the guesser's device, each phrase drawn is shown
 * there and its answer passed to ask, and at the end the shown and correct answers are sent, from
 * which the results are built. A lone player is handed to the single-player controller.
 */
#include "games/guessing/gibberish/UIGibberishController.h"

#include "core/config/Config.h"

UIGibberishController::UIGibberishController(QObject *parent)
    : GuesserGame({.instructions = UIGameInstructionsController::Gibberish, .closeDelay = 0.5}, {.reveal = 1.5}, parent)
{
}

void UIGibberishController::start()
{
    if (isRegularGibberish()) {
        rules.game = "regularGibberish";
        _contentId = Config::REGULAR_GIBBERISH_DEFAULT;
    } else if (isNSFWGibberish()) {
        rules.game = "gibberish";
        _contentId = Config::NSFW_GIBBERISH_DEFAULT;
    }
    GuesserGame::start();
    // The content id must be chosen before this; with neither flag set it is empty and nothing is
    // requested.
    _pool.load(_contentId);
    keepsDeck(_pool.deck());
}

void UIGibberishController::startGame(const Json &message)
{
    gibberishSinglePlayerController->switchOff();
    GuesserGame::startGame(message);
}

bool UIGibberishController::startSinglePlayer()
{
    gibberishSinglePlayerController->switchOn(_contentId);
    return GuesserGame::startSinglePlayer();
}

void UIGibberishController::beginTurn()
{
    setCurrentGibberish({});
    _wordsShown.clear();
    if (isGuesser())
        _timer.startTimerCountdown(totalTime());
}

void UIGibberishController::showNext()
{
    const auto [gibberish, answer] = _pool.draw(_wordsShown);
    // Without phrases nothing is asked, and the card stays as it was.
    if (answer.isEmpty())
        return;
    setCurrentGibberish(gibberish);
    if (!_wordsShown.contains(answer))
        _wordsShown.append(answer);
    ask(answer);
}

void UIGibberishController::sendEventEndGame()
{
    send("endGame", {{"wordsShown", _wordsShown}, {"correct", _correctAnswers}});
}

void UIGibberishController::onEndGame(const Json &message)
{
    const QStringList shown = Parser::getStringArray(message, "wordsShown");
    const QStringList correct = Parser::getStringArray(message, "correct");
    // With A, B and C shown and A and C correct, only row 1 is missed and the score is 2.
    showResults(message, shown, [&](int row) { return !correct.contains(shown[row]); });
}

void UIGibberishController::answerShown(const QString &answer)
{
    _pool.markShown(answer);
}

void UIGibberishController::playAgain(bool isOwnWish)
{
    if (!playsAlone()) {
        GuesserGame::playAgain(isOwnWish);
        return;
    }
    // The controller is reset here because switchOn returns at once while it is still on.
    gibberishSinglePlayerController->reloadTime();
    after(0.1, [this] { startSinglePlayer(); });
}
