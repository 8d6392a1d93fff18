/*
 * Starts the rounds at a moment that the selector names on the backend's clock, so that devices
 * whose own clocks differ begin together. startWaitingToOpenMouth() reads that clock and has the
 * selector send the first moment; _onStartTime() stores it, and update() checks until it has
 * passed, then runs ShowStartElements(), which ends in beginRound(). After a round, advanceRound()
 * shows the banner, which leads to the next moment or to showEndGame().
 */
#include "games/reaction/sync/SyncedGame.h"

#include "core/net/Parser.h"
#include "core/util/TimeUtil.h"
#include "games/common/hub/GamesController.h"

#include <QRandomGenerator>

namespace {

// Milliseconds. The delays leave the message time to reach everybody.
constexpr int shortestFirstDelay = 2000;
constexpr int shortestLaterDelay = 1500;
constexpr int longestDelay = 3499;
constexpr int earliestSignal = 3000;
constexpr int latestSignal = 4999;

int randomBetween(int lowest, int highest)
{
    // bounded() leaves out its upper end, hence the 1: both lowest and highest can come up.
    return QRandomGenerator::global()->bounded(lowest, highest + 1);
}

} // namespace

SyncedGame::SyncedGame(Rules rules, QObject *parent)
    : GameTemplateWithLobbyLayout(std::move(rules), parent)
{
    on("startTime", selector(), &SyncedGame::_onStartTime);
}

QDebug SyncedGame::log() const
{
    return qInfo().noquote() << QString("[%1]").arg(metaObject()->className());
}

void SyncedGame::startWaitingToOpenMouth()
{
    const auto onRead = [this] {
        log() << "startWaitingToOpenMouth serverTime:" << _serverClock.now() << "localTime:" << TimeUtil::Current();
        if (isSelector())
            sendEventStartTime(shortestFirstDelay);
    };
    // Only the selector names the moment, unless it has already.
    if (!isMomentNamed())
        awaitFrom("startTime", {hub()->gameSelectorUid()}, graceSeconds);
    const auto onError = [this] {
        log() << "startWaitingToOpenMouth error";
        if (isSelector())
            hub()->couldNotLoadGame();
    };
    _serverClock.read({this, onRead}, {this, onError});
}

void SyncedGame::sendEventStartTime(int shortestDelay)
{
    const Json keys{{"startTime", _serverClock.now() + randomBetween(shortestDelay, longestDelay)},
                    {"timeToOpenMouth", randomBetween(earliestSignal, latestSignal)}};
    log() << "sendEventStartTime" << toText(keys);
    send("startTime", keys);
}

void SyncedGame::_onStartTime(const Json &message)
{
    _startTime = Parser::getLong(message, "startTime");
    // The value comes from another device, so it is kept within 0 to 4999: 9000 becomes 4999.
    _timeToOpenMouth = std::clamp<qint64>(Parser::getLong(message, "timeToOpenMouth"), 0, latestSignal);
    log() << "onEventGame startTime:" << *_startTime << "timeToOpenMouth:" << _timeToOpenMouth;

    // The selector may have given up waiting for this device.
    if (!_serverClock.hasReading() && !_serverClock.isBeingRead())
        _serverClock.read();
    // A start at 10000 heard at 7500 leaves 2.5 seconds; one already past counts as 0 below.
    const double untilStart = double(*_startTime - _serverClock.now()) / 1000;
    roundTimed(std::max(0.0, untilStart) + (_round == 1 ? countdownSeconds : 0));
}

void SyncedGame::update()
{
    GameTemplateWithLobbyLayout::update();

    // While the first reading is pending, now() would give the device's own clock, so the round
    // waits. If that read fails, nothing is pending any more and the device's clock is used.
    const bool isClockUnknown = !_serverClock.hasReading() && _serverClock.isBeingRead();
    if (!_startTime || isClockUnknown || _serverClock.now() <= *_startTime)
        return;
    // Emptied so that the next frame doesn't start the same round again.
    _startTime.reset();
    _startElements.stop();
    _startElements = ShowStartElements(_round == 1);
}

Task SyncedGame::ShowStartElements(bool isFirstRound)
{
    co_await nextFrame();
    syncGroup->setVisible(false);
    if (isFirstRound) {
        updatePlayerUI();
        countdown->show();
        co_await seconds(countdownSeconds);
    }
    // A device that lags may still be showing the banner.
    _advance.stop();
    roundAnimation->hide();
    countdown->hide();
    beginRound();
}

void SyncedGame::advanceRound()
{
    _advance.stop();
    _advance = _showingBanner();
}

Task SyncedGame::_showingBanner()
{
    nextRound();
    co_await nextFrame();
    if (_round > totalRounds()) {
        showEndGame();
        co_return;
    }

    roundAnimation->show();
    if (!isMomentNamed())
        awaitFrom("startTime", {hub()->gameSelectorUid()}, 2 + graceSeconds);
    co_await seconds(2);
    if (isSelector())
        sendEventStartTime(shortestLaterDelay);
    // The start is at least 1.5 seconds after the send, so on the selector's device the banner
    // goes about 0.3 seconds before it.
    co_await seconds(1.2);
    roundAnimation->hide();
    prepareRound();
}

void SyncedGame::showEndGame()
{
    // A moment still set would let update() begin another round after the end.
    _startTime.reset();
    stopStartElements();
    GameTemplateWithLobbyLayout::showEndGame();
}

void SyncedGame::onPlayAgain(const Json &message)
{
    addNewPlayersToReady();
    GameTemplateWithLobbyLayout::onPlayAgain(message);
}

void SyncedGame::resetToReady()
{
    GameTemplateWithLobbyLayout::resetToReady();
    _startTime.reset();
}
