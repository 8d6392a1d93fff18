#include "games/common/stage/WordGame.h"

#include "room/QuilloRoom.h"

WordGame::WordGame(Rules rules, Words words, QObject *parent)
    : TurnGame(std::move(rules), parent)
    , _deck(words.contentId)
    , _words(std::move(words))
{
    on(_words.nextState, turnOrStandIn(), &WordGame::_onNextTurn);
    keepsDeck(_deck);
    connect(&_timer, &TurnTimer::timedOut, this, [this] {
        showScoreboardTooltips(false);
        expectTurnToPass();
        onTimeOut();
    });
}

void WordGame::start()
{
    TurnGame::start();
    loadContent(_words.contentId,
                {this, [this](const Json &reply) { setWords(Parser::getStringArray(reply, "items")); }});
}

void WordGame::setWords(const QStringList &words)
{
    _deck.setCards(words);
    Q_EMIT wordsChanged();
}

void WordGame::sendEventStartGame()
{
    sendStart({{_words.key, _deck.draw()}});
}

void WordGame::takeWord(const Json &message)
{
    const QString word = Parser::getString(message, _words.key);
    setWord(GameMessage::shortened(word));
    setIsWordRevealed(false);
    _deck.markSeen(word);
}

void WordGame::beginTurn()
{
    _canTapScoreboards = true;
    setIsPerforming(isMyTurn());
    setIsGuessing(!isMyTurn());
    // startTimerCountdown() does nothing on a running timer, so without the stop a turn could
    // inherit the seconds left of another.
    _timer.stop();
    _timer.startTimerCountdown(totalTime());
}

bool WordGame::acceptsTap(const QString &uid)
{
    // The order matters: a tap before the game, between turns or on a player who is not ready
    // fails ahead of tryLock(), and so does not start the six seconds.
    return room()->isGameStarted() && _canTapScoreboards && isReady(uid) && _pressedButtonOnce.tryLock(6) && isMyTurn()
        && uid != turnUid();
}

GameFlow::Sender WordGame::turnAwarding() const
{
    return [this](const QString &sender, const Json &message) {
        // An award that names its round is checked against who had that round's turn, so it still
        // holds once the turn has passed on.
        const int round = Parser::getInt(message, "round");
        const QString guesser = Parser::getString(message, "playerCorrectUid");
        // The word goes to one who plays: one who came after the start only watches.
        return sender == (round == 0 ? turnUid() : turnOf(round)) && guesser != sender && players().contains(guesser)
            && isReady(guesser);
    };
}

void WordGame::passTurnSoon()
{
    expectTurnToPass();
    if (isMyTurn() && !isInvoking(&WordGame::passTurn))
        invoke(&WordGame::passTurn, 0.25);
}

void WordGame::passTurn()
{
    send("next_round");
    send(_words.nextState, {{_words.key, _deck.draw()}});
}

void WordGame::_onNextTurn(const Json &message)
{
    _timer.stop();
    setSequence(_showingNextPlayer(message));
}

Task WordGame::_showingNextPlayer(Json message)
{
    co_await seconds(_words.nextDelay);
    // The panels go first, so that neither is up while the turn and the word change.
    turnOffUI();
    advanceTurn();
    takeWord(message);
    startNextRound(2);
}

void WordGame::turnOffUI()
{
    setIsPerforming(false);
    setIsGuessing(false);
    showScoreboardTooltips(false);
}

void WordGame::onPlayAgain(const Json &message)
{
    addNewPlayersToReady();
    TurnGame::onPlayAgain(message);
}

void WordGame::resetToReady()
{
    TurnGame::resetToReady();
    // A pass still due from passTurnSoon() would otherwise go out after the reset.
    cancelInvoke(&WordGame::passTurn);
    _timer.stop();
    _canTapScoreboards = false;
    turnOffUI();
}
