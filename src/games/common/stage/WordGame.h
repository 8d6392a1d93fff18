#pragma once

#include "games/common/draw/Deck.h"
#include "games/common/stage/TurnGame.h"
#include "games/common/stage/TurnTimer.h"

/// A turn game in which one player gets a word across before the time is up, and taps whoever guesses it.
/// The device that sends "start", or passes the turn, picks the word and sends it along.
class WordGame : public TurnGame
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is only the base of a game.")

    /// The seconds of one turn.
    ZIB_PROPERTY(int, totalTime, setTotalTime, 30)
    /// The words to play with until the backend's have come.
    Q_PROPERTY(QStringList words READ words WRITE setWords NOTIFY wordsChanged)
    Q_PROPERTY(TurnTimer *timer READ timer CONSTANT)

    ZIB_PROPERTY(QString, word, setWord)
    /// The guessers see the word itself in place of its blanks.
    ZIB_PROPERTY(bool, isWordRevealed, setIsWordRevealed)
    /// The panel of the player whose turn it is, and that of all others. Between turns neither shows.
    ZIB_PROPERTY(bool, isPerforming, setIsPerforming)
    ZIB_PROPERTY(bool, isGuessing, setIsGuessing)
    ZIB_PROPERTY(bool, areScoreboardTooltipsShown, showScoreboardTooltips)

public:
    QStringList words() const { return _deck.cards(); }
    void setWords(const QStringList &words);
    TurnTimer *timer() { return &_timer; }

Q_SIGNALS:
    void wordsChanged();

protected:
    struct Words
    {
        QString contentId;
        const char *key; ///< Under which messages carry the word.
        QString nextState; ///< The message that begins the next turn.
        double nextDelay; ///< The seconds from that message to the change of players.
    };

    WordGame(Rules rules, Words words, QObject *parent = nullptr);

    void start() override;
    void sendEventStartGame() override;
    void beginTurn() override;
    void passTurn() override;
    void onPlayAgain(const Json &message) override;
    void resetToReady() override;

    /// The timer has run out on this device.
    virtual void onTimeOut() = 0;
    /// Hides both panels.
    virtual void turnOffUI();

    /// Takes the word that a "start" or a next turn carries.
    void takeWord(const Json &message);
    /// Whether a tap on this player's slot awards the word: never for one who only watches. Locks taps for six seconds
    /// even where it does not award it to a player.
    bool acceptsTap(const QString &uid);
    /// Only the player whose turn the message's round was, or is when it names none, who names another player of the
    /// game as the one who got the word.
    Sender turnAwarding() const;
    /// On the device whose turn it is, passes the turn a quarter of a second from now.
    void passTurnSoon();

    Deck _deck;
    TurnTimer _timer{this};
    bool _canTapScoreboards = false;

private:
    void _onNextTurn(const Json &message);
    Task _showingNextPlayer(Json message);

    Words _words;
};
