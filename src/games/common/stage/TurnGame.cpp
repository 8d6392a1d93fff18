/*
 * Runs the turns from the start message to the winner. startGame() begins the game's own start
 * sequence, which takes the order and shows the countdown; after that, each pass goes through
 * advanceTurn() and startNextRound() until the rounds run out. Whose turn it is, and who may stand
 * in, is worked out on each device from that order. Timed steps live in two tasks, _sequence and
 * _banner, and a new one stops the one it replaces.
 */
#include "games/common/stage/TurnGame.h"

#include "core/config/Config.h"
#include "games/common/hub/GamesController.h"
#include "room/QuilloRoom.h"

namespace {
constexpr double bannerSeconds = 3.3;
constexpr double standInDelay = 5;
} // namespace

TurnGame::TurnGame(Rules rules, QObject *parent)
    : RoundGame(std::move(rules), parent)
{
    on("next_round", turnOrStandIn(), &TurnGame::nextRound);
}

void TurnGame::sendStart(const Json &keys) const
{
    Json data = GameMessage::sign(message("start", keys));
    data["players"] = players();
    GameMessage::send(data);
}

void TurnGame::startGame(const Json &message)
{
    QStringList order = Parser::getStringArray(message, "players");
    // A uid listed twice would get two turns a lap and add to totalRounds().
    order.removeDuplicates();
    const auto isHere = [](const QString &uid) { return players().contains(uid); };
    if (order.size() > Config::MAXIMUM_NUM_OF_PLAYERS || std::ranges::none_of(order, isHere))
        return;

    room()->holdPictureSize(true);
    setSequence(_startingGame(order, message));
}

void TurnGame::setSequence(Task sequence)
{
    cancelInvoke(&TurnGame::_standIn);
    _banner.stop();
    roundAnimation->hide();
    countdown->hide();
    std::exchange(_sequence, std::move(sequence)).stop();
}

void TurnGame::takeOrder(const QStringList &order)
{
    _playersOrders = order;
    _playersIndex = 0;
    _takeNextPlayer();
    room()->setIsGameStarted(true);
}

void TurnGame::showStartElements(double countdownLinger)
{
    std::exchange(_banner, _showStartElements(countdownLinger)).stop();
}

Task TurnGame::_showStartElements(double countdownLinger)
{
    room()->resizeRectPushFrame(true);
    repositionSelfieMasks();
    countdown->show();
    co_await seconds(countdownSeconds);
    // The turn already runs while the countdown lingers: with a linger of 1, a second of it is
    // gone before the countdown hides.
    beginTurn();
    if (countdownLinger > 0)
        co_await seconds(countdownLinger);
    countdown->hide();
}

bool TurnGame::isMyTurn() const
{
    return !_playersOrders.isEmpty() && turnUid() == selfuid();
}

GameFlow::Sender TurnGame::turn() const
{
    return [this](const QString &sender, const Json &) { return sender == turnUid(); };
}

GameFlow::Sender TurnGame::turnOrStandIn() const
{
    return [this](const QString &sender, const Json &) { return sender == turnUid() || sender == _standInUid(); };
}

void TurnGame::advanceTurn()
{
    _takeNextPlayer();
    repositionSelfieMasks();
}

void TurnGame::_takeNextPlayer()
{
    // Tries each place in the order once at most. With A, B, C, the index at 1 and B gone, it
    // skips B, gives C the turn and leaves the index at 0, so A is next. If nobody is here, the
    // turn stays as it was.
    for (qsizetype tries = 0; tries < _playersOrders.size(); ++tries) {
        const QString uid = _playersOrders.at(_playersIndex % _playersOrders.size());
        _playersIndex = (_playersIndex + 1) % _playersOrders.size();
        if (players().contains(uid)) {
            setTurnUid(uid);
            _turns[_round] = uid;
            return;
        }
    }
}

void TurnGame::repositionSelfieMasks()
{
    _selfieStreams.repositionSelfieMasks(turnUid());
    updatePlayerUI();
}

void TurnGame::startNextRound(double bannerDelay)
{
    // With three players and two rounds each, round 6 is still played and round 7 ends the game.
    if (_round > totalRounds())
        showEndGame();
    else
        std::exchange(_banner, _startNextRound(bannerDelay)).stop();
}

Task TurnGame::_startNextRound(double bannerDelay)
{
    co_await seconds(bannerDelay);
    roundAnimation->show();
    co_await seconds(bannerSeconds);
    beginTurn();
    roundAnimation->hide();
}

void TurnGame::expectTurnToPass()
{
    cancelInvoke(&TurnGame::_standIn);
    invoke(&TurnGame::_standIn, standInDelay);
}

void TurnGame::_standIn()
{
    if (isGameInProgress() && _standInUid() == selfuid())
        passTurn();
}

QString TurnGame::_standInUid() const
{
    const auto standIn
        = std::ranges::find_if(_playersOrders, [this](const QString &uid) { return uid != turnUid() && isReady(uid); });
    return standIn == _playersOrders.end() ? QString() : *standIn;
}

int TurnGame::totalRounds() const
{
    return int(_playersOrders.size()) * numOfRoundsPerPlayer();
}

void TurnGame::showEndGame()
{
    cancelInvoke(&TurnGame::_standIn);
    RoundGame::showEndGame();
}

void TurnGame::showWinner()
{
    std::exchange(_banner, _showingWinner()).stop();
}

Task TurnGame::_showingWinner()
{
    co_await nextFrame();
    co_await seconds(1.5);
    // The leaders are read after the wait, so points that arrive during it still count. In a tie
    // the last of them gets the large slot.
    const QStringList winners = _points.leaders();
    celebrate(winners);

    co_await nextFrame();
    co_await seconds(0.25);
    if (!winners.isEmpty())
        _selfieStreams.arrange(winners.last());
    _points.showWinners(winners);
}

void TurnGame::resetToReady()
{
    hub()->stopGameTasks();
    cancelInvoke(&TurnGame::_standIn);
    RoundGame::resetToReady();
    _playersOrders.clear();
    _turns.clear();
    setTurnUid({});
}

void TurnGame::onUserJoined(const QString &uid)
{
    RoundGame::onUserJoined(uid);
    invoke(&TurnGame::onUserJoining, 1.5);
}

void TurnGame::onUserJoining()
{
    if (_selfieStreams.isArranged())
        _selfieStreams.repositionSelfieMasks(_selfieStreams.uidsBySlot().first());
}

void TurnGame::onUserOffline(const QString &uid)
{
    if (!dropPlayer(uid)) {
        closeSoon();
        return;
    }
    if (_selfieStreams.isArranged())
        _selfieStreams.repositionSelfieMasks(_selfieStreams.uidsBySlot().first());
    if (uid == turnUid())
        _standIn();
}
