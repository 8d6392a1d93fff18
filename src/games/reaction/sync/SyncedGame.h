#pragma once

#include "games/common/grids/GameTemplateWithLobbyLayout.h"
#include "games/reaction/sync/ServerClock.h"

#include <QDebug>

/// A game whose rounds begin at the same moment on every device, whatever their own clocks say: the selector names a
/// moment on the backend's clock, and each device waits for it.
class SyncedGame : public GameTemplateWithLobbyLayout
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Shown while the devices agree on the first moment.
    ZIB_SCENE_OBJECT(QQuickItem, syncGroup)

protected:
    SyncedGame(Rules rules, QObject *parent);

    void update() override;
    bool startSinglePlayer() override { return false; }
    void onPlayAgain(const Json &message) override;
    void resetToReady() override;
    void showEndGame() override;

    /// Every device reads the backend's clock, and the selector then names the first moment.
    void startWaitingToOpenMouth();
    /// The selector has named the moment of the round to come.
    bool isMomentNamed() const { return _startTime.has_value(); }
    /// Counts the round. Then comes either the end screen, or the banner and the next moment.
    void advanceRound();
    bool isAdvancing() const { return _advance.isRunning(); }

    /// The moment of the next round is known: it begins so many seconds from now.
    virtual void roundTimed(double) {}
    /// The banner has gone, and the next moment is near.
    virtual void prepareRound() {}
    /// The moment has come, and in the first round the countdown has run.
    virtual void beginRound() = 0;
    /// Calls off a round that has not begun yet.
    void stopStartElements() { _startElements.stop(); }

    /// A line of the log, under the game's name.
    QDebug log() const;

    /// Milliseconds from the beginning of the round to its signal, for a game that has one.
    qint64 _timeToOpenMouth = 0;

private:
    void sendEventStartTime(int shortestDelay);
    void _onStartTime(const Json &message);
    Task ShowStartElements(bool isFirstRound);
    Task _showingBanner();

    ServerClock _serverClock{this};
    std::optional<qint64> _startTime; ///< While it is waited for.
    Task _startElements;
    Task _advance;
};
