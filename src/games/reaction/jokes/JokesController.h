#pragma once

#include "core/config/Config.h"
#include "games/common/draw/Deck.h"
#include "games/reaction/jokes/BadJokesARMaskController.h"
#include "platform/base/Json.h"

/// The teller's choice of a joke and a costume. Only the teller's device ever learns which joke it was.
class JokesController : public Component
{
    Q_OBJECT
    QML_ELEMENT
    ZIB_SCENE_OBJECT(BadJokesARMaskController, maskController)

    /// From the offer until a joke is tapped, or the time is up.
    ZIB_PROPERTY(bool, isChoosing, setIsChoosing)
    /// Three of each; fewer only when there are no more.
    ZIB_PROPERTY(QStringList, offeredJokes, setOfferedJokes)
    ZIB_PROPERTY(QStringList, offeredCostumes, setOfferedCostumes)
    /// "" when there was none to choose.
    ZIB_PROPERTY(QString, selectedJoke, setSelectedJoke)
    ZIB_PROPERTY(QString, selectedARMaskString, setSelectedARMaskString)

public:
    using Component::Component;

    void setJokes(const QStringList &jokes);
    /// The jokes, by which what has been told is known.
    Deck &deck() { return _jokes; }
    /// A joke is offered once until all have been. These are the ones that a "used_jokes" message names.
    void markUsed(const Json &message);

    /// Offers jokes and costumes, with the middle costume chosen.
    void offer();
    void resetJokeAndARMask();

    Q_INVOKABLE void onTapCostume(const QString &costume) { setSelectedARMaskString(costume); }
    Q_INVOKABLE void onTapSelectJoke(int slot);
    /// Picks for a teller who has not.
    void on20SecondsTimerOver();

private:
    void UpdateJokes();
    void selectThreeRandomCostumes();
    void _select(int slot);

    QStringList _jokesArray; ///< Messages name a joke by its place here.
    Deck _jokes{Config::BAD_JOKES_DEFAULT};
};
