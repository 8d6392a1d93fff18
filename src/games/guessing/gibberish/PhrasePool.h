#pragma once

#include "platform/base/Json.h"
#include "platform/engine/Component.h"

/// The phrases of one edition, drawn at random. Once this device has shown a phrase, as the guesser's card or as the
/// answer that the judges see, it stays out until all have been shown, also in later games and runs.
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

    /// Asks the backend for the phrases. A failure is logged, and changes nothing.
    void load(const QString &contentId);
    /// Every phrase has been shown, or there are none.
    bool isEmpty() const;
    /// Begins anew with all of them.
    void refill();
    /// Takes one that has not been shown, beginning anew when all have been. Both of its texts are empty when there are
    /// no phrases.
    Phrase draw();
    /// Another device has shown this answer here.
    void markShown(const QString &answer);

private:
    void _onLoaded(const Json &reply);
    QList<Phrase> _left() const;
    QStringList _shown() const;
    void _setShown(const QStringList &answers) const;

    QString _contentId;
    QList<Phrase> _all;
};
