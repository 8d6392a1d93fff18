/*
 * Takes a game from its start to its close over the room's own tiles. With company, startGame()
 * resets and hands over to a sequence that lays out the slots, announces the start and runs the
 * countdown; alone, startSinglePlayer() starts at once without one. A newcomer, or the departure
 * of someone who never played, only lays the grid out again, while other departures and a close
 * reset the game first.
 */
#include "games/common/grids/GameTemplateWithLobbyLayout.h"

#include "games/common/hub/GamesController.h"
#include "room/QuilloRoom.h"
#include "room/tiles/PlayerLayoutsController.h"

GameTemplateWithLobbyLayout::GameTemplateWithLobbyLayout(QObject *parent)
    : GameTemplateWithLobbyLayout(
        {.loadReportDelay = 0, .loadReportInterval = 1.5, .readyInterval = 2, .holdsLayout = false}, parent)
{
}

GameTemplateWithLobbyLayout::GameTemplateWithLobbyLayout(Rules rules, QObject *parent)
    : RoundGame(std::move(rules), parent)
{
}

bool GameTemplateWithLobbyLayout::startSinglePlayer()
{
    hideSplashOnce();
    setPlaysAlone(true);
    room()->setIsGameStarted(true);
    showFaces();
    markInProgress();
    raiseGameStarted();
    return true;
}

void GameTemplateWithLobbyLayout::startGame(const Json &)
{
    // The reset stops a sequence left from an earlier start, so it has to come before the new one
    // is launched.
    resetToReady();
    _startingGame();
}

Task GameTemplateWithLobbyLayout::_startingGame()
{
    co_await nextFrame();
    hideSplashOnce();
    room()->setIsGameStarted(true);
    layouts->assignSelfiesToGameLayers(0);
    showFaces();
    markInProgress();

    co_await seconds(1);
    raiseGameStarted();
    co_await nextFrame();
    _points.showBadges(players());
    countdown->show();
    co_await seconds(countdownSeconds);
    countdown->hide();
}

void GameTemplateWithLobbyLayout::onUserJoined(const QString &uid)
{
    RoundGame::onUserJoined(uid);
    // The newcomer makes it a game of company, which they join at its next start.
    setPlaysAlone(false);
    _layOutAgain();
}

void GameTemplateWithLobbyLayout::onUserOffline(const QString &uid)
{
    // Losing a player who was ready ends the game, even when several others remain.
    if (dropPlayer(uid)) {
        _layOutAgain();
        return;
    }
    resetToReady();
    closeNow();
    if (isLeftAlone())
        room()->onTapLeaveChannel();
}

void GameTemplateWithLobbyLayout::_layOutAgain()
{
    PlayerLayoutsController::instance()->arrangeSelfieStreams(false);
    layouts->assignSelfiesToGameLayers(0);
    updatePlayerUI();
}

void GameTemplateWithLobbyLayout::onCloseGame(const QString &name)
{
    resetToReady();
    closeNow();
    hub()->playerClosedGame(name);
}
