#pragma once

#include "games/common/stage/TurnGame.h"
#include "games/reaction/jokes/JokesController.h"
#include "room/face/detectors/Detectors.h"

/// Bad Jokes: one player tells a joke in a costume, and gets a point for each listener whom the camera sees laughing.
class UIBadJokesController : public TurnGame, public Published<UIBadJokesController>
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The steps of a turn. The scene runs the timer bars of Picking and Telling, and says when they end.
    enum Phase {
        Waiting, ///< For the turn to begin.
        Picking,
        Picked, ///< A moment to read the joke.
        Telling,
        TurnOver
    };
    Q_ENUM(Phase)

    ZIB_SCENE_OBJECT(JokesController, jokesController)
    ZIB_SCENE_OBJECT(LaughDetection, laughDetection)
    ZIB_SCENE_OBJECT(QQuickItem, badJokesTooltips)
    ZIB_PROPERTY(Phase, phase, setPhase, Waiting)
    /// The listeners who have laughed in this turn.
    ZIB_PROPERTY(QStringList, laughers, setLaughers)

public:
    explicit UIBadJokesController(QObject *parent = nullptr);

    Q_INVOKABLE void OnTapReady();
    Q_INVOKABLE void OnTimerEnd20Seconds();
    Q_INVOKABLE void OnTimerEnd15Seconds();

protected:
    void start() override;
    void sendEventStartGame() override { sendStart(); }
    Task _startingGame(QStringList order, Json message) override;
    void beginTurn() override;
    void passTurn() override;
    int totalRounds() const override;
    void nextRound() override;
    void showEndGame() override;
    void resetToReady() override;
    void onUserOffline(const QString &uid) override;
    void removeListeners() override;

private:
    QStringList _playersLeft() const;
    bool _isLaughPhase() const { return phase() == Picked || phase() == Telling; }
    void _enterPlayers();

    void _onUsedJokes(const Json &message) { jokesController->markUsed(message); }
    void _onSelectedJoke();
    Task _tellingJoke();
    void onUserLaugh();
    void _onUserLaughed(const Json &message);
    Task _passingAfterLaughs();
    void _stopListening();
    void _onNextHost();
    void _clearTurn();

    bool _isLastTurn = false;
    bool _isJokePickedEarly = false; ///< The teller's device is ahead of this one.
    bool _hasPassedTurn = false;
};
