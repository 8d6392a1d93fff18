#pragma once

#include "games/common/flow/GameFlow.h"
#include "games/common/stage/StageSlots.h"
#include "games/common/stage/TurnTimer.h"
#include "games/guessing/guesser/Candidates.h"
#include "ui/behaviour/TapLock.h"

#include <QVariantList>

#include <optional>

/// A game of one turn against the clock. The selector picks a guesser, the others see each answer and judge, and the
/// guesser's device, which alone keeps the score, sends the results. Whoever asks for another turn selects next.
class GuesserGame : public GameFlow
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is only the base of a game.")

public:
    enum Phase { Waiting, Selecting, CountingDown, Turn, Results, SinglePlayer };
    Q_ENUM(Phase)
    enum Verdict { Open, Correct, Passed };
    Q_ENUM(Verdict)

    /// The seconds of the turn.
    ZIB_PROPERTY(int, totalTime, setTotalTime, 60)
    Q_PROPERTY(StageSlots *selfieStreams READ selfieStreams CONSTANT)
    Q_PROPERTY(TurnTimer *timer READ timer CONSTANT)
    ZIB_PROPERTY(Phase, phase, setPhase, Waiting)

    Q_PROPERTY(Candidates *candidates READ candidates CONSTANT)
    ZIB_PROPERTY(QString, selectionText, setSelectionText)
    ZIB_PROPERTY(bool, isSelectionBoxShown, showSelectionBox)

    /// The player's part in the turn. One who came in the middle of it has neither.
    ZIB_PROPERTY(bool, isGuesser, setIsGuesser)
    ZIB_PROPERTY(bool, isJudge, setIsJudge)
    ZIB_PROPERTY(bool, areClueGiverToolTipsShown, showClueGiverToolTips)
    /// What is to be guessed. The guesser may see it only while it has a verdict.
    ZIB_PROPERTY(QString, answer, setAnswer)
    ZIB_PROPERTY(Verdict, verdict, setVerdict, Open)
    /// A judge's buttons can act: an answer is up and unjudged, and this judge's own verdict on it is not on its way.
    ZIB_PROPERTY(bool, canJudge, setCanJudge)

    ZIB_PROPERTY(QString, scoreboardTitle, setScoreboardTitle)
    /// The answers of the turn: {text, isMissed}.
    ZIB_PROPERTY(QVariantList, results, setResults)
    ZIB_PROPERTY(bool, isTapAnywhereToolTipShown, showTapAnywhereToolTip)

public:
    StageSlots *selfieStreams() { return &_selfieStreams; }
    TurnTimer *timer() { return &_timer; }
    Candidates *candidates() { return &_candidates; }

    Q_INVOKABLE void selectGuesser(const QString &guesserUid);
    Q_INVOKABLE void onTapCorrect();
    Q_INVOKABLE void onTapPass();
    Q_INVOKABLE void onTapPlayAgain();
    Q_INVOKABLE void hideToolTips() { showClueGiverToolTips(false); }

protected:
    struct Judging
    {
        double reveal; ///< Seconds from a judgement to the next answer.
    };

    GuesserGame(Rules rules, Judging judging, QObject *parent);

    void startGame(const Json &message) override;
    bool startSinglePlayer() override;
    void hear(const QString &state, const Json &message) override;

    /// The countdown is over, on every device.
    virtual void beginTurn() = 0;
    /// On the guesser's device: puts the next thing up, and ends in ask() if there is one.
    virtual void showNext() = 0;
    /// On the guesser's device: the time is up.
    virtual void sendEventEndGame() = 0;
    virtual void onEndGame(const Json &message) = 0;
    /// The last turn has been cleared away. The player who asked for another starts it.
    virtual void playAgain(bool isOwnWish);
    /// A judge's device has been sent the answer to show.
    virtual void answerShown(const QString &) {}
    /// Whether the game goes on when a candidate who is not the guesser has gone.
    virtual bool outlastsCandidate() const { return true; }

    void ask(const QString &answer);
    /// The title counts the rows that are not missed, and says whose they are.
    void showResults(const Json &message, const QStringList &answers, const std::function<bool(int row)> &isMissed);

    TurnTimer _timer{this};
    QStringList _correctAnswers;
    /// How many answers have been judged. A judgement carries it, and counts only on the answer that it was made on.
    int _currentIndex = 0;

private:
    void sendEventReady() override;
    void onPlayerReady(const QString &uid, const Json &message) override;
    void onUserJoined(const QString &uid) override;
    void introduceTo(const QString &uid) override;
    void onUserOffline(const QString &uid) override;

    void _onAddPlayer(const Json &message);
    Task _startingGame();
    void _onSelectGuesser(const Json &message);
    Task _startingTurn();
    void _onGetAnswer(const Json &message);
    bool _sendJudgement(const QString &state);
    void _updateCanJudge();
    void _allowJudging();
    void _onJudgement(const Json &message);
    Task _revealing();
    void _onPlayAgain(const Json &message);
    void _stopTurn();
    void _clearTurn();
    void onUserJoining();

    Judging _judging;
    StageSlots _selfieStreams{this};
    Candidates _candidates{this};
    QString _guesserUid;
    Task _start;
    std::optional<Json> _earlyPick; ///< A pick that came while this device was starting.
    Task _turn; ///< The countdown, and later each reveal.
    TapLock _buttonCooldown;
    bool _hasIntroducedLate = false;
    bool _hasJudged = false; ///< This judge's verdict on the answer that is up has been sent.
};
