#pragma once

#include "games/guessing/gibberish/PhrasePool.h"
#include "ui/behaviour/TapLock.h"

/// Gibberish for one, against the clock and on trust: a tap on a phrase counts it as got and turns the card to its
/// answer, and the next tap brings another phrase. It sends no messages.
class GibberishSinglePlayerController : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Side { Title, Phrase, Got, Missed };
    Q_ENUM(Side)

    // In seconds.
    ZIB_PROPERTY(int, titleTime, setTitleTime, 2)
    ZIB_PROPERTY(int, guessTime, setGuessTime, 10)
    ZIB_PROPERTY(int, gameTime, setGameTime, 60)
    ZIB_PROPERTY(double, timeBetweenTaps, setTimeBetweenTaps, 0.6)

    ZIB_PROPERTY(Side, side, setSide, Title)
    ZIB_PROPERTY(QString, textToShow, setTextToShow)
    ZIB_PROPERTY(bool, isFlipping, setIsFlipping)
    ZIB_PROPERTY(int, guessSeconds, setGuessSeconds)
    ZIB_PROPERTY(int, totalGameTime, setTotalGameTime)
    /// The first tap has started the clock.
    ZIB_PROPERTY(bool, hasStarted, setHasStarted)
    ZIB_PROPERTY(bool, isGameOver, setIsGameOver)
    ZIB_PROPERTY(QStringList, answeredCorrectly, setAnsweredCorrectly)
    ZIB_PROPERTY(QString, scoreboardTitle, setScoreboardTitle)

public:
    using Component::Component;

    /// Does nothing while it is on.
    void switchOn(const QString &contentId);
    void switchOff();
    /// Begins anew with the title card. Once it has been started, the clock does not wait for a tap again.
    void reloadTime();

    Q_INVOKABLE void tapOnScreen();

private:
    void update() override;

    void _step(double elapsed);
    bool _takeTap();
    Task _flipping(Side side);
    void _showPhrase();
    void _count(bool isGot);
    void _showAnswer(Side side);
    void _endGame();

    PhrasePool _pool{this};
    PhrasePool::Phrase _phrase;
    QString _contentId;
    QStringList _wordsShown;
    double _titleTimer = 0;
    double _guessTimer = 0;
    double _gameTimer = 0;
    double _lastFrame = 0;
    TapLock _nextTap;
    bool _tapped = false; ///< A tap waits for the lock to end.
    bool _isOn = false;
};
