#pragma once

#include "games/common/stage/WordGame.h"
#include "games/guessing/paint/Draw.h"

/// Nose Paint: the drawer paints a word in the air with their nose, and taps whoever names it.
/// A player who is alone gets the brush and one word after another, with no turns or points.
class UIDrawController : public WordGame, public Published<UIDrawController>
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(Draw, draw)
    ZIB_PROPERTY(bool, isTapAnywhereTipShown, showTapAnywhereTip)
    ZIB_PROPERTY(QString, singlePlayerWordToDraw, setSinglePlayerWordToDraw)

public:
    explicit UIDrawController(QObject *parent = nullptr);

    Q_INVOKABLE void onTapPlayerScoreboard(const QString &uid);
    Q_INVOKABLE void onTapRefreshWord();
    void hideTapAnywhereTip() { showTapAnywhereTip(false); }

    /// The shape of the word: a blank for everything but its spaces.
    Q_INVOKABLE static QString wordToUnderlines(const QString &word);

private:
    Task _startingGame(QStringList order, Json message) override;
    void beginTurn() override;
    void onTimeOut() override;
    void turnOffUI() override;
    void resetToReady() override;
    bool startSinglePlayer() override;
    void onUserJoining() override;

    void showingDrawerScoreboardTooltips();
    void hidingSplashScreen();
    void _stopDrawing();
    void _onUpdatePoints(const Json &message);

    int _lastRound = -1; ///< The round whose points were counted last.
};
