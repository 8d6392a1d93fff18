#pragma once

#include <QStringList>

/// Cards drawn at random: words, phrases, objects, jokes, clips. One that this party has seen, on this device or on
/// another that said so, stays out of the draw until all have been seen, also in later games and runs. Decks of one
/// name share what has been seen.
class Deck
{
public:
    /// Without a name, what has been seen is forgotten with the deck.
    explicit Deck(QString name = {})
        : _name(std::move(name))
    {
    }

    void setName(const QString &name) { _name = name; }
    const QString &name() const { return _name; }
    /// Empty texts and repeats are dropped. An empty list leaves the cards as they are: a game needs at least one.
    void setCards(QStringList cards);
    const QStringList &cards() const { return _cards; }

    /// Every card has been seen, or there are none.
    bool isUsedUp() const { return _unseen().isEmpty(); }
    /// One that has not been seen, and now has been. Once all have, they come again, but never one of `keepOut` (what
    /// the turn has shown) or the last one seen while another is left. Empty only when there are no cards.
    QString draw(const QStringList &keepOut = {});
    /// All of them, those not yet seen first, each part in random order. None of them counts as seen.
    QStringList order() const;
    /// Seen on another device, or shown from order().
    void markSeen(const QString &card);
    /// What has been seen, in the order seen.
    QStringList seen() const { return _seen(); }
    /// Seen by the party while this device was not there to see it: each counts as seen before all that this device
    /// has seen itself. Those that are not among the cards yet are kept for the cards to come.
    void learnSeen(const QStringList &cards);

private:
    QStringList _seen() const;
    void _setSeen(QStringList cards);
    QStringList _unseen() const;

    QString _name;
    QStringList _cards;
    QStringList _seenHere; ///< For a deck without a name.
    QStringList _learned; ///< Until the cards come.
};
