/*
 * Draws the teller's offer, tells the other devices which jokes it used up, and settles the choice
 * by a tap or by the clock. Both ways end in _select(), which closes the choice before it
 * announces that a joke was picked.
 */
#include "games/reaction/jokes/JokesController.h"

#include "core/net/Parser.h"
#include "games/common/hub/GameMessage.h"
#include "platform/phone/Haptics.h"

#include <QRandomGenerator>

namespace {

constexpr std::array slotKeys{"joke01", "joke02", "joke03"};
constexpr int noJoke = -1;

template<typename T>
QList<T> drawThree(QList<T> pool)
{
    // The pool is a copy, so the caller's list keeps its order. A pool of fewer than three comes
    // back whole.
    std::ranges::shuffle(pool, *QRandomGenerator::global());
    return pool.mid(0, slotKeys.size());
}

void sendWithoutUid(const QString &state, const Json &keys = Json::object())
{
    Json data{{"game", "bad_jokes"}, {"state", state}};
    data.update(keys);
    data = GameMessage::sign(data);
    // Erased after signing, so that a uid put in by the signature does not go out either.
    data.erase("uid");
    GameMessage::send(data);
}

} // namespace

void JokesController::setJokes(const QStringList &jokes)
{
    _jokesArray = jokes;
    _jokes.setCards(jokes);
    // Jokes that come late are offered to a teller who was told there were none.
    if (isChoosing() && offeredJokes().isEmpty())
        UpdateJokes();
}

void JokesController::markUsed(const Json &message)
{
    // A missing key or an unused slot reads as -1, for which value() gives an empty string.
    for (const char *key : slotKeys)
        _jokes.markSeen(_jokesArray.value(Parser::getInt(message, key, noJoke)));
}

void JokesController::offer()
{
    UpdateJokes();
    selectThreeRandomCostumes();
    setIsChoosing(true);
}

void JokesController::UpdateJokes()
{
    QStringList jokes;
    // The second limit ends the loop when the deck is small: two cards make an offer of two.
    while (jokes.size() < qsizetype(slotKeys.size()) && jokes.size() < _jokes.cards().size())
        jokes.append(_jokes.draw(jokes));
    setOfferedJokes(jokes);

    Json indices;
    for (size_t slot = 0; slot < slotKeys.size(); ++slot) {
        // Two jokes at places 4 and 9 are sent as "4", "9" and "-1".
        const int index = slot < size_t(jokes.size()) ? int(_jokesArray.indexOf(jokes[qsizetype(slot)])) : noJoke;
        indices[slotKeys[slot]] = QString::number(index);
    }
    sendWithoutUid("used_jokes", indices);
}

void JokesController::selectThreeRandomCostumes()
{
    setOfferedCostumes(drawThree(maskController->masks()));
    // Of three costumes this is index 1. With no masks, value(0) gives "" and the teller wears
    // none.
    onTapCostume(offeredCostumes().value(offeredCostumes().size() / 2));
}

void JokesController::resetJokeAndARMask()
{
    setIsChoosing(false);
    setSelectedJoke({});
    setSelectedARMaskString({});
}

void JokesController::onTapSelectJoke(int slot)
{
    if (!isChoosing())
        return;
    Haptics::medium();
    _select(slot);
}

void JokesController::on20SecondsTimerOver()
{
    // The bound must be at least 1. With no jokes on offer, slot 0 is picked and the selected joke
    // is "".
    if (isChoosing())
        _select(QRandomGenerator::global()->bounded(std::max(1, int(offeredJokes().size()))));
}

void JokesController::_select(int slot)
{
    setSelectedJoke(offeredJokes().value(slot));
    setIsChoosing(false);
    maskController->showARMask(selectedARMaskString());
    // Says that a joke was picked, but not which one.
    sendWithoutUid("selected_joke");
}
