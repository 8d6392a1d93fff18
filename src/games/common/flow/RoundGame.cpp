/*
 * Keeps the round count, the points and the ending of a game that is played in rounds. When it is
 * over, showEndGame() brings up the winners and the button; a tap there sends "play_again", and
 * the reset waits for onPlayAgain(). resetToReady() puts points, round and screen back before the
 * device that asked sends the start.
 */
#include "games/common/flow/RoundGame.h"

#include "games/common/hub/GameLobby.h"
#include "room/QuilloRoom.h"

RoundGame::RoundGame(Rules rules, QObject *parent)
    : GameFlow(std::move(rules), parent)
{
    on("next_round", anyPlayer(), &RoundGame::nextRound);
    // Whoever asks for the game again starts it.
    on("play_again", anyPlayer(), &RoundGame::onPlayAgain);
    // No device sends it, but any in the channel may.
    on("reset_to_ready", anyPlayer(), &RoundGame::resetToReady);
}

void RoundGame::onPlayerReady(const QString &uid, const Json &)
{
    // enter() sets an existing entry back to 0, so a repeated ready from someone already listed
    // must not reach it.
    if (!isReady(uid))
        _points.enter(uid);
}

void RoundGame::onUserJoined(const QString &uid)
{
    _points.enter(uid);
}

bool RoundGame::dropPlayer(const QString &uid)
{
    const bool wasReady = isReady(uid);
    room()->removeUserOfflineProperties(uid);
    _points.remove(uid);
    // One who never played leaves the game as it was, whoever is left.
    return !wasReady;
}

int RoundGame::totalRounds() const
{
    return int(room()->uidsReady.size()) * numOfRoundsPerPlayer();
}

void RoundGame::nextRound()
{
    // The lock is tested first, so a call during the cooldown leaves _round alone. With two ready
    // players and one round each, _round goes from 1 to 2 and the banner reads "Round 2/2"; the
    // next call makes it 3 and returns before the text changes.
    if (_increaseRoundCooldown.isLocked() || ++_round > totalRounds())
        return;
    setRoundText(QString("Round %1/%2").arg(_round).arg(totalRounds()));
    _increaseRoundCooldown.lock(3);
}

void RoundGame::updatePlayerUI()
{
    _points.showBadges(room()->uidsReady);
}

void RoundGame::showEndGame()
{
    showWinner();
    setIsGameInProgress(false);
    playAgainButton->setVisible(true);
}

void RoundGame::showWinner()
{
    const QStringList winners = _points.leaders();
    celebrate(winners);
    _points.showWinners(winners);
}

void RoundGame::celebrate(const QStringList &winners)
{
    _points.setIsTied(winners.size() > 1);
    _points.setHasNoWinner(winners.isEmpty());
    if (winners.contains(selfuid())) {
        winConfetti->restart("win");
        GameLobby::instance()->showAskRatings();
    }
}

void RoundGame::onTapPlayAgain()
{
    if (!_playAgainOnce.tryLock(1))
        return;
    playAgainButton->setVisible(false);
    send("play_again");
}

void RoundGame::onPlayAgain(const Json &message)
{
    resetToReady();
    expectStartFrom(Parser::getString(message, "uid"));
    // Queued after the reset, whose stopTasks() would otherwise drop it.
    if (isOwn(message))
        invoke(&RoundGame::sendEventStartGame, 0.1);
}

void RoundGame::addNewPlayersToReady()
{
    if (!room()->isSendFrame())
        room()->enablePushFrames();
    for (const QString &uid : players()) {
        // A uid listed twice would count as two players in totalRounds().
        if (!isReady(uid))
            room()->uidsReady.append(uid);
    }
}

void RoundGame::resetToReady()
{
    stopTasks();
    for (const QString &uid : players())
        _points.enter(uid);
    _round = 1;

    playAgainButton->setVisible(false);
    roundAnimation->hide();
    countdown->hide();
    _points.showBadges({});
    _points.showWinners({});
    _points.setHasNoWinner(false);
}
