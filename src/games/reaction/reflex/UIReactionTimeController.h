#pragma once

#include "games/reaction/sync/SyncedGame.h"
#include "room/face/detectors/Detectors.h"

/// Reaction Time: everybody opens their mouth when the light turns red, and the fastest scores most.
class UIReactionTimeController : public SyncedGame, public Published<UIReactionTimeController>
{
    Q_OBJECT
    QML_ELEMENT
    /// The light: "green_circle", "red_circle" or "yellow_circle".
    ZIB_SCENE_OBJECT(Animator, timer)
    /// The frames since it turned red.
    ZIB_PROPERTY(int, counter, setCounter, 0)
    ZIB_PROPERTY(QString, mouthOpenInstructions, setMouthOpenInstructions)

public:
    using Published<UIReactionTimeController>::instance;

    explicit UIReactionTimeController(QObject *parent = nullptr);

private:
    int totalRounds() const override { return 3; }
    void startGame(const Json &message) override;
    void roundTimed(double untilStart) override;
    void prepareRound() override;
    void beginRound() override;
    void showEndGame() override;
    void resetToReady() override;
    void removeListeners() override;

    Task _startingGame();
    void _onReadyAR(const Json &message);
    Task startTimer();
    void onUserMouthOpened();
    void _onUserMouthOpened(const Json &message);
    void addPlayerReactionTimes(const QString &uid, int frames);
    Task _endingRound();
    void _onCalculateScore();
    void calculateScores();
    void _onRoundOver();
    void _stopTimer();
    void hideTimer() { timer->hide(); }

    MouthDetection _mouthDetection{this};
    QSet<QString> _readyARUids;
    QMap<QString, int> playersReactionTimes; ///< In frames; 0 is too early.
    Task _light;
    bool _calculateScoreCooldown = false;
};
