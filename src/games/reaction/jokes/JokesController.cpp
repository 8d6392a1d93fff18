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
    std::ranges::shuffle(pool, *QRandomGenerator::global());
    return pool.mid(0, slotKeys.size());
}

void sendWithoutUid(const QString &state, const Json &keys = Json::object())
{
    Json data{{"game", "bad_jokes"}, {"state", state}};
    data.update(keys);
    data = GameMessage::sign(data);
    data.erase("uid");
    GameMessage::send(data);
}

} // namespace

void JokesController::setJokes(const QStringList &jokes)
{
    _jokesArray = jokes;
    ResetUsedJokesArray();
}

void JokesController::markUsed(const Json &message)
{
    for (const char *key : slotKeys) {
        if (const int index = Parser::getInt(message, key); index >= 0 && index < _jokesArray.size())
            _usedJokes.insert(index);
    }
}

void JokesController::offer()
{
    UpdateJokes();
    selectThreeRandomCostumes();
    setIsChoosing(true);
}

void JokesController::UpdateJokes()
{
    QList<int> free;
    for (int index = 0; index < _jokesArray.size(); ++index) {
        if (!_usedJokes.contains(index))
            free.append(index);
    }
    const QList<int> drawn = drawThree(free);

    QStringList jokes;
    for (const int index : drawn) {
        jokes.append(_jokesArray[index]);
        _usedJokes.insert(index);
    }
    setOfferedJokes(jokes);

    Json indices;
    for (size_t slot = 0; slot < slotKeys.size(); ++slot)
        indices[slotKeys[slot]] = QString::number(drawn.value(slot, noJoke));
    sendWithoutUid("used_jokes", indices);
}

void JokesController::selectThreeRandomCostumes()
{
    setOfferedCostumes(drawThree(maskController->masks()));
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
    if (isChoosing())
        _select(QRandomGenerator::global()->bounded(std::max(1, int(offeredJokes().size()))));
}

void JokesController::_select(int slot)
{
    setSelectedJoke(offeredJokes().value(slot));
    setIsChoosing(false);
    maskController->showARMask(selectedARMaskString());
    sendWithoutUid("selected_joke");
}
