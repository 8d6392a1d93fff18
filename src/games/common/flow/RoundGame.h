#pragma once

#include "games/common/flow/GameFlow.h"
#include "games/common/flow/Scoreboard.h"
#include "ui/behaviour/Animator.h"
#include "ui/behaviour/TapLock.h"

/// A game of rounds and points, which ends with its winners and can be played again.
class RoundGame : public GameFlow
{
    Q_OBJECT
    QML_ANONYMOUS

    ZIB_SCENE_OBJECT(Animator, countdown)
    ZIB_SCENE_OBJECT(Animator, roundAnimation)
    ZIB_SCENE_OBJECT(Animator, winConfetti)
    ZIB_SCENE_OBJECT(QQuickItem, playAgainButton)

    ZIB_PROPERTY(int, numOfRoundsPerPlayer, setNumOfRoundsPerPlayer, 1)
    /// What the round banner reads.
    ZIB_PROPERTY(QString, roundText, setRoundText)
    Q_PROPERTY(Scoreboard *points READ points CONSTANT)

public:
    Scoreboard *points() { return &_points; }

    Q_INVOKABLE void onTapPlayAgain();

protected:
    explicit RoundGame(Rules rules, QObject *parent = nullptr);

    void onPlayerReady(const QString &uid, const Json &message) override;
    void onUserJoined(const QString &uid) override;

    /// Takes a player who has gone out of the room and the points. False when the game can't go on without them.
    bool dropPlayer(const QString &uid);

    virtual int totalRounds() const;
    /// Counts the round and words its banner. A second call within three seconds does nothing.
    virtual void nextRound();

    /// Shows the points of those who are ready.
    void updatePlayerUI();
    /// The game is over: the winners are shown, and the button to play again.
    virtual void showEndGame();
    virtual void showWinner();
    /// Confetti and the rating prompt, if this device's player is among them.
    void celebrate(const QStringList &winners);

    /// Resets, and has the device that asked for it start the game anew.
    virtual void onPlayAgain(const Json &message);
    /// Those who joined late play from now on.
    void addNewPlayersToReady();
    /// Stops the game's sequences and clears its points, its round and its screen. It then waits for a "start".
    virtual void resetToReady();

    Scoreboard _points{this};
    int _round = 1;
    TapLock _pressedButtonOnce;

private:
    TapLock _increaseRoundCooldown;
    // Of its own: the game's lock, taken by the last turn's tap, would swallow a quick Play Again.
    TapLock _playAgainOnce;
};
