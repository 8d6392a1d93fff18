#pragma once

#include "platform/base/Json.h"
#include "platform/engine/Component.h"

/// The phrases of one edition. Each is drawn once until the pool is refilled.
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

    /// Asks the backend for the phrases, and refills with them. A failure is logged, and changes nothing.
    void load(const QString &contentId);
    void refill() { _left = _all; }
    bool isEmpty() const { return _left.isEmpty(); }
    /// Takes one out at random. Both of its texts are empty when the pool is.
    Phrase draw();

private:
    void _onLoaded(const Json &reply);

    QList<Phrase> _all;
    QList<Phrase> _left;
};
