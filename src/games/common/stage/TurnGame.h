#pragma once

#include "games/common/flow/RoundGame.h"
#include "games/common/stage/StageSlots.h"

/// A game in which the players take the stage in turn, in the order that "start" carries. One round is one turn.
///
/// Only the device whose turn it is sends what ends the turn. Should that one fall silent, the next in line does.
class TurnGame : public RoundGame
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(StageSlots *selfieStreams READ selfieStreams CONSTANT)
    /// Whose turn it is; "" when nobody's.
    ZIB_PROPERTY(QString, turnUid, setTurnUid)

public:
    StageSlots *selfieStreams() { return &_selfieStreams; }

protected:
    explicit TurnGame(Rules rules, QObject *parent = nullptr);

    // What each game supplies

    /// The start sequence, which calls takeOrder() and ends with showStartElements().
    virtual Task _startingGame(QStringList order, Json message) = 0;
    virtual void beginTurn() = 0;
    /// Sends what moves the game on to the next turn.
    virtual void passTurn() = 0;

    // What it is made of

    /// Sends "start" with these keys, and the players of the room as the order of turns.
    void sendStart(const Json &keys = Json::object()) const;
    /// The game has started, with this order. The first of it who is still here has the turn.
    void takeOrder(const QStringList &order);
    /// Shows the stage, counts down, and begins the first turn. The countdown may stay on for some seconds of it.
    void showStartElements(double countdownLinger = 0);
    bool isMyTurn() const;
    /// Only the player whose turn it is.
    Sender turn() const;
    /// Who had the turn of that round; "" for a round that has not been.
    QString turnOf(int round) const { return _turns.value(round); }
    /// The player whose turn it is, or the one who passes it for them when they fall silent or go.
    Sender turnOrStandIn() const;
    /// Gives the turn to the next of the order who is still here, and the large slot with it.
    void advanceTurn();
    /// Ends the game after its last round. Otherwise waits, shows the round's banner, and begins the turn.
    void startNextRound(double bannerDelay);
    /// The turn's time is up here. Unless the game moves on within a few seconds, somebody else passes the turn.
    void expectTurnToPass();
    /// Runs a sequence between two turns, in place of any that is under way.
    void setSequence(Task sequence);
    void repositionSelfieMasks();

    int totalRounds() const override;
    void showEndGame() override;
    void showWinner() override;
    void resetToReady() override;
    void onUserJoined(const QString &uid) override;
    void onUserOffline(const QString &uid) override;
    /// A second and a half after somebody joined: gives them a slot.
    virtual void onUserJoining();

    QStringList _playersOrders;

private:
    void startGame(const Json &message) final;
    void _takeNextPlayer();
    /// Passes the turn for a silent player, if this device is the one to; otherwise waits on the device that is.
    void _standIn();
    void _stopStandingIn();
    /// The first of the order after whom the turn is not, and who was ready.
    QString _standInUid() const;
    Task _showStartElements(double countdownLinger);
    Task _startNextRound(double bannerDelay);
    Task _showingWinner();

    StageSlots _selfieStreams{this};
    qsizetype _playersIndex = 0; ///< Where in the order the search for the next player begins.
    QHash<int, QString> _turns; ///< Whose turn each round was.
    Task _sequence;
    Task _banner; ///< The countdown, a round's banner or the winner's.
};
