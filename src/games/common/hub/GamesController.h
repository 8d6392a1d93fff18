#pragma once

#include "core/events/EventData.h"
#include "games/common/hub/GameSession.h"
#include "platform/engine/Component.h"
#include "room/RoomHub.h"
#include "startup/StartupHosts.h"
#include "ui/behaviour/Animator.h"
#include "ui/behaviour/TapLock.h"

class GameFlow;

/// The hub: it turns one player's pick into the same game loaded on every device of the channel, and closes it again.
class GamesController : public Component, public Published<GamesController>, public RoomHub, public StartupHub
{
    Q_OBJECT
    QML_ELEMENT

    ZIB_SCENE_OBJECT(Animator, gameLoadingSplash)
    ZIB_SCENE_OBJECT(Animator, couldNotLoad)
    ZIB_SCENE_OBJECT(Animator, closedGameGroup)
    ZIB_SCENE_OBJECT(QQuickItem, endGameWarning)

    ZIB_PROPERTY(QString, closedGameText, setClosedGameText)
    /// The seconds left for everybody to load; empty when nobody is waited for.
    ZIB_PROPERTY(QString, timeoutCountdownText, setTimeoutCountdownText)
    /// A game is loaded, so the toolbar's games button offers the way out.
    ZIB_PROPERTY(bool, isJoystickExit, setIsJoystickExit)
    /// This player's pick is on its way: no device loads it before the backend has relayed it.
    ZIB_PROPERTY(bool, isWaitingForZib, setIsWaitingForZib)
    /// The last load called off was a pick that the backend never relayed, not a device that could not load it.
    ZIB_PROPERTY(bool, wasPickUnrelayed, setWasPickUnrelayed)

public:
    using Component::Component;
    using Published<GamesController>::instance;

    /// Who picked the game: the sender of the "loadGame" that this device loaded. A game in which the pick passes
    /// from player to player hands it on with passSelection(), and a late joiner learns it from the game.
    const QString &gameSelectorUid() const { return _gameSelectorUid; }
    void passSelection(const QString &uid) { _gameSelectorUid = uid; }
    bool isHost() const;
    /// The uids of the channel. Without the video service there is no channel, and the player is its only member.
    static QStringList players();

    Q_INVOKABLE void onTapSelectGame(const QString &game);
    Q_INVOKABLE void onTapGamesListButton();
    Q_INVOKABLE void onTapEndGameWarning();
    Q_INVOKABLE void onTapCloseEndGameWarning();
    void enableGamesListButtonCooldown();

    /// Ends the game on this device. Safe to call when there is none.
    void closeGame() override;
    bool isPlayingGame() const override { return _isPlayingGame; }
    /// Stops the timed sequences of the game's scene and of the hub. The room's, the lobby's and the recorder's are
    /// theirs, and go on.
    void stopGameTasks();
    /// Ends the game on every device, with the panel that says so.
    void couldNotLoadGame();
    /// Ends a game that has not started on this device, with the same panel. One who came to watch the others' game
    /// leaves it without a word.
    void callOffGame() override;
    /// The banner that says who ended the game. Nothing for no name.
    void playerClosedGame(const QString &name);
    /// The banner that says whose app the others gave up waiting on; with no name, this one's.
    void playerStoppedAnswering(const QString &name);
    void hidesplashGameLoaded(bool isGameLoaded);
    void turnSplashScreenInactive() override;
    /// Makes a newcomer's hub load the running game.
    void sendEventInGame(const QString &game);

    void showAddFriendButtons();
    void hideAddFriendButtonAfterUserInvite(const QString &userId);
    /// Offers friendship again on that player's tile, once a friendship has ended, unless a game is on.
    void showAddFriendButtonAfterFriendshipEnds(const QString &userId);

    void activateFaceTrackingElements() override;
    void hideFaceTrackingElements();

private:
    void start() override;
    void update() override;

    void onEventGame(const EventData &event);
    void onEventPlayerState(const EventData &event);
    void _onLoadedGame(const QString &uid);
    void _reportCouldNotLoad();
    void _onCouldNotLoadGame();
    bool _isOfThisLoad(const Json &report) const;
    void _onNeverStarted();
    /// The controller of the loaded scene, if it has one yet.
    GameFlow *_loadedGame() const;
    bool _loadedGamePlaysAlone() const;
    void _joinLate(const QString &game);
    /// This player's pick is loading here alone, and a game other than it is running for the others.
    bool _isLonePick(const QString &runningGame) const;
    void _giveWayToRunningGame();
    void _giveWayToPick(const QString &name, const QString &game);
    void _tell(const QString &text);

    void sendEventLoadGame();
    void _awaitRelay(const QString &game);
    void _endRelayWait();
    void _onPickUnrelayed();
    void _beginLoading(const QString &game);
    void loadGame(const QString &game);
    void _unloadScene();
    void _stopTimeout();
    void resetPlayersState(bool isStartGame);
    void _offerFriendship(const QString &uid, const QString &userId);
    void enableCameraImageAndFace();

    QString _game;
    QString _gameSelectorUid;
    QString _unrelayedPick; ///< The pick given up on, whose late relay loads nothing here.
    QString _scene; ///< Empty when none is loaded.
    QStringList uidsLoaded;
    std::optional<qint64> _timeInit; ///< Since when the others are waited for.
    GameSession _session;
    TapLock gamesListButtonCooldown;
    bool _activateCameraImageOnce = false;
    bool _isPlayingGame = false;
};
