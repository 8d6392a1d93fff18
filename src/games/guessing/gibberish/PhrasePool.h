#pragma once

#include "core/net/UnreachableRetry.h"
#include "games/common/draw/Deck.h"
#include "platform/base/Json.h"
#include "platform/engine/Component.h"

/// The phrases of one edition, in a deck of their answers: once this device has shown a phrase, as the guesser's card
/// or as the answer that the judges see, it stays out until all have been shown.
class PhrasePool : public Component
{
    Q_OBJECT

public:
    struct Phrase
    {
        QString gibberish;
        QString answer;
    };

    using Component::Component;

    /// Asks the backend for the phrases, and again once it answers if it could not.
    void load(const QString &contentId);
    /// Every phrase has been shown, or there are none.
    bool isEmpty() const { return _answers.isUsedUp(); }
    /// Takes one that has not been shown, but none of those whose answers are in `keepOut`, the turn's, while others
    /// are left. Both of its texts are empty when there are no phrases.
    Phrase draw(const QStringList &keepOut = {});
    /// Another device has shown this answer here.
    void markShown(const QString &answer) { _answers.markSeen(answer); }
    /// The answers, by which what has been shown is known.
    Deck &deck() { return _answers; }

private:
    void _onLoaded(const Json &reply);

    UnreachableRetry _again{this, [](bool) {}};
    QHash<QString, QString> _gibberishOf;
    Deck _answers;
};
