#include "games/common/draw/Deck.h"

#include "platform/base/Json.h"
#include "platform/engine/KeyValueStore.h"

#include <QRandomGenerator>

namespace {

QString anyOf(const QStringList &cards)
{
    return cards.at(QRandomGenerator::global()->bounded(cards.size()));
}

QStringList shuffled(QStringList cards)
{
    std::ranges::shuffle(cards, *QRandomGenerator::global());
    return cards;
}

} // namespace

void Deck::setCards(QStringList cards)
{
    cards.removeAll(QString());
    cards.removeDuplicates();
    if (cards.isEmpty())
        return;
    _cards = std::move(cards);
    learnSeen(std::exchange(_learned, {}));
}

void Deck::learnSeen(const QStringList &cards)
{
    // Those of other cards may be of the ones that are still to come.
    const QStringList seen = _seen();
    QStringList learned;
    for (const QString &card : cards) {
        if (!_cards.contains(card))
            _learned.append(card);
        else if (!seen.contains(card))
            learned.append(card);
    }
    if (!learned.isEmpty())
        _setSeen(learned + seen);
}

QString Deck::draw(const QStringList &keepOut)
{
    if (_cards.isEmpty())
        return {};
    const QStringList seen = _seen();
    const QString inPlay = seen.value(seen.size() - 1);
    QStringList avoided = keepOut;
    avoided.removeAll(inPlay);
    avoided.append(inPlay);
    const auto withoutAvoided = [&](QStringList cards) {
        cards.removeIf([&](const QString &card) { return avoided.contains(card); });
        return cards;
    };

    QStringList left = withoutAvoided(_unseen());
    if (left.isEmpty()) {
        // All have been seen. Those that the turn has shown stay seen, so that they come last of all once more.
        _setSeen(avoided);
        left = withoutAvoided(_cards);
    }
    if (left.isEmpty()) {
        // The turn has shown every one of them.
        left = _cards;
        if (left.size() > 1)
            left.removeAll(inPlay);
    }

    const QString card = anyOf(left);
    markSeen(card);
    return card;
}

QStringList Deck::order() const
{
    const QStringList unseen = _unseen();
    QStringList seen = _cards;
    seen.removeIf([&](const QString &card) { return unseen.contains(card); });
    return shuffled(unseen) + shuffled(seen);
}

void Deck::markSeen(const QString &card)
{
    // What others claim to have seen is no business of the store unless it is one of ours.
    if (!_cards.contains(card))
        return;
    // Last, as the one in play.
    QStringList seen = _seen();
    seen.removeAll(card);
    _setSeen(seen << card);
}

QStringList Deck::_unseen() const
{
    const QStringList seen = _seen();
    QStringList unseen = _cards;
    unseen.removeIf([&](const QString &card) { return seen.contains(card); });
    return unseen;
}

// Kept in the store, where the other decks of the name find it, in the order seen.
QStringList Deck::_seen() const
{
    if (_name.isEmpty())
        return _seenHere;
    const Json stored = parseJson(KeyValueStore::instance()->getString(_name + "Shown"));
    QStringList cards;
    if (stored.is_array()) {
        for (const Json &card : stored) {
            if (card.is_string())
                cards.append(card.get<QString>());
        }
    }
    return cards;
}

void Deck::_setSeen(QStringList cards)
{
    // Only cards of this deck, so that the store holds no more than it has.
    if (_cards.isEmpty())
        return;
    cards.removeIf([this](const QString &card) { return !_cards.contains(card); });
    cards.removeDuplicates();
    if (_name.isEmpty())
        _seenHere = cards;
    else
        KeyValueStore::instance()->setString(_name + "Shown", toText(Json(cards)));
}
