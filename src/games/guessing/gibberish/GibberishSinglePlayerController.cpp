/*
 * Runs a solo card game from a per-frame update. A tap only sets a flag, which a later step takes
 * to turn the card from title to phrase, from phrase to answer, and on to the next phrase. While a
 * card flips the steps pause, but the game clock goes on.
 */
#include "games/guessing/gibberish/GibberishSinglePlayerController.h"

void GibberishSinglePlayerController::switchOn(const QString &contentId)
{
    if (std::exchange(_isOn, true))
        return;
    _contentId = contentId;
    reloadTime();
}

void GibberishSinglePlayerController::switchOff()
{
    _isOn = false;
    setHasStarted(false);
}

void GibberishSinglePlayerController::reloadTime()
{
    // A flip still under way would otherwise put its text and side on the card after the reset
    // below.
    stopTasks();
    cancelInvoke();
    _tapped = false;
    _wordsShown.clear();
    setAnsweredCorrectly({});
    _titleTimer = titleTime();
    _gameTimer = gameTime();
    setTotalGameTime(gameTime());
    setSide(Title);
    setTextToShow({});
    // A flip stopped midway does not get to clear this itself, and update takes no step while it
    // is set.
    setIsFlipping(false);
    setIsGameOver(false);
    _pool.load(_contentId);
}

void GibberishSinglePlayerController::tapOnScreen()
{
    setHasStarted(true);
    _tapped = true;
}

void GibberishSinglePlayerController::update()
{
    const double now = Clock::instance()->seconds();
    // The frame time is noted before the early return, so time spent switched off or waiting for
    // the first tap is not charged to the clocks in one lump.
    const double elapsed = now - std::exchange(_lastFrame, now);
    if (!_isOn || !hasStarted() || isGameOver())
        return;
    if (_gameTimer < 0) {
        _endGame();
        return;
    }

    if (!isFlipping())
        _step(elapsed);
    setTotalGameTime(qRound(_gameTimer));
    _gameTimer -= elapsed;
}

void GibberishSinglePlayerController::_step(double elapsed)
{
    if (side() == Title) {
        _titleTimer -= elapsed;
        // When the title's time is up, the card turns as if it had been tapped.
        _tapped = _tapped || _titleTimer <= 0;
    }

    if (side() != Phrase) {
        if (_takeTap())
            _flipping(Phrase);
    } else if (_phrase.answer.isEmpty()) {
        // The phrases have not come yet, so there is nothing to get or to miss.
        _tapped = false;
        _showPhrase();
    } else if (_takeTap()) {
        _count(true);
        _flipping(Got);
    } else if (_guessTimer <= 0) {
        _count(false);
        _showAnswer(Missed);
    } else {
        setGuessSeconds(qRound(_guessTimer));
        _guessTimer -= elapsed;
    }
}

bool GibberishSinglePlayerController::_takeTap()
{
    // The lock is tried only when a tap is waiting, so idle frames do not take it. A tap that
    // comes too early stays pending.
    if (!_tapped || !_nextTap.tryLock(timeBetweenTaps()))
        return false;
    _tapped = false;
    return true;
}

Task GibberishSinglePlayerController::_flipping(Side side)
{
    // The player was quicker than the tap that follows a refill.
    cancelInvoke();
    setIsFlipping(true);
    co_await seconds(0.2);
    if (side == Phrase)
        _showPhrase();
    else
        _showAnswer(side);
    co_await seconds(0.25);
    setIsFlipping(false);
}

void GibberishSinglePlayerController::_showPhrase()
{
    _phrase = _pool.draw(_wordsShown);
    _guessTimer = guessTime();
    setGuessSeconds(guessTime());
    setTextToShow(_phrase.gibberish);
    setSide(Phrase);
}

void GibberishSinglePlayerController::_count(bool isGot)
{
    // An answer that comes round again is counted once, and whatever is got is also in the shown
    // list, so the score cannot exceed the total.
    if (!_wordsShown.contains(_phrase.answer))
        _wordsShown.append(_phrase.answer);
    if (isGot && !answeredCorrectly().contains(_phrase.answer))
        setAnsweredCorrectly(answeredCorrectly() + QStringList{_phrase.answer});
}

void GibberishSinglePlayerController::_showAnswer(Side side)
{
    setTextToShow(_phrase.answer);
    setSide(side);
    // After the pool's last phrase a tap is made for the player, unless they tap first.
    if (_pool.isEmpty())
        invoke(&GibberishSinglePlayerController::tapOnScreen, 0.5);
}

void GibberishSinglePlayerController::_endGame()
{
    // With 3 got and 2 missed this reads 3 / 5. A phrase still open when time runs out adds to
    // neither number.
    setScoreboardTitle(QString("Your Score: %1 / %2").arg(answeredCorrectly().size()).arg(_wordsShown.size()));
    setIsGameOver(true);
}
