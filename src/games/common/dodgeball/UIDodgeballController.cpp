#include "games/common/dodgeball/UIDodgeballController.h"

#include "core/auth/AuthenticationManager.h"
#include "games/common/dodgeball/FireBall.h"
#include "games/common/hub/GamesController.h"
#include "room/QuilloRoom.h"
#include "room/tiles/PlayerLayoutsController.h"

UIDodgeballController::UIDodgeballController(QObject *parent)
    : GameFlow({.game = "dodgeball", .loadReportDelay = 0, .holdsLayout = false}, parent)
{
    // Any player throws at any other, and the ball comes from the side of the thrower's own tile.
    on("fire_ball", anyPlayer(), &UIDodgeballController::_onFireBall);
}

void UIDodgeballController::start()
{
    GameFlow::start();
    // A newcomer never gets a "start", but may throw. From here on the grid follows the room by itself.
    layouts->assignSelfiesToGameLayers();
}

void UIDodgeballController::sendEventReady()
{
    sendReady(Json::object());
}

void UIDodgeballController::startGame(const Json &)
{
    hideSplashOnce();
    room()->setIsGameStarted(true);
    // The room has given no tile to anybody who came while the game was loading.
    PlayerLayoutsController::instance()->arrangeSelfieStreams(false);
    showFaces(0);
    markInProgress();
    after(1, raiseGameStarted);
}

void UIDodgeballController::sendEventFireBall(const QString &targetUid, const QString &origin)
{
    send("fire_ball", {{"targetUid", targetUid}, {"origin", origin}});
}

void UIDodgeballController::_onFireBall(const Json &message)
{
    if (Parser::getString(message, "targetUid") == selfuid())
        FireBall::instance()->fireBall(Parser::getString(message, "origin"));
}

void UIDodgeballController::onUserJoined(const QString &uid)
{
    if (isGameInProgress())
        setNewcomers(newcomers() + QStringList{uid});
}

void UIDodgeballController::onUserOffline(const QString &uid)
{
    room()->removeUserOfflineProperties(uid);
    PlayerLayoutsController::instance()->arrangeSelfieStreams(false);
}

void UIDodgeballController::setGameStateEventGameClosed()
{
    send("closeGame", {{rules.closeNameKey, AuthenticationManager::user().name}});
}

void UIDodgeballController::onCloseGame(const QString &name)
{
    closeNow();
    hub()->playerClosedGame(name);
}
