#include "games/guessing/gibberish/PhrasePool.h"

#include "core/events/EventData.h"
#include "core/net/NetworkAPIManager.h"
#include "platform/engine/KeyValueStore.h"

#include <QRandomGenerator>

void PhrasePool::load(const QString &contentId)
{
    if (contentId.isEmpty())
        return;
    _contentId = contentId;
    NetworkAPIManager::getContent({{"contentId", contentId}}, {this, &PhrasePool::_onLoaded},
                                  {this, [] { qInfo() << "[PhrasePool] loadContent error"; }});
}

void PhrasePool::_onLoaded(const Json &reply)
{
    const auto items = reply.find("items");
    if (items == reply.end() || !items->is_array())
        return;
    _all.clear();
    for (const Json &item : *items)
        _all.append({Parser::getString(item, "q"), Parser::getString(item, "a")});
    _all.removeIf([](const Phrase &phrase) { return phrase.gibberish.isEmpty() || phrase.answer.isEmpty(); });
}

bool PhrasePool::isEmpty() const
{
    return _left().isEmpty();
}

void PhrasePool::refill()
{
    _setShown({});
}

PhrasePool::Phrase PhrasePool::draw()
{
    if (isEmpty())
        refill();
    const QList<Phrase> left = _left();
    if (left.isEmpty())
        return {};
    const Phrase phrase = left.at(QRandomGenerator::global()->bounded(left.size()));
    markShown(phrase.answer);
    return phrase;
}

void PhrasePool::markShown(const QString &answer)
{
    QStringList shown = _shown();
    const bool isOurs = std::ranges::any_of(_all, [&](const Phrase &phrase) { return phrase.answer == answer; });
    if (isOurs && !shown.contains(answer))
        _setShown(shown << answer);
}

QList<PhrasePool::Phrase> PhrasePool::_left() const
{
    const QStringList shown = _shown();
    QList<Phrase> left = _all;
    left.removeIf([&](const Phrase &phrase) { return shown.contains(phrase.answer); });
    return left;
}

// Kept in the store rather than here, because the single-player mode draws from the same phrases.
QStringList PhrasePool::_shown() const
{
    const Json stored = parseJson(KeyValueStore::instance()->getString(_contentId + "Shown"));
    QStringList answers;
    if (stored.is_array()) {
        for (const Json &answer : stored) {
            if (answer.is_string())
                answers.append(answer.get<QString>());
        }
    }
    return answers;
}

void PhrasePool::_setShown(const QStringList &answers) const
{
    if (!_contentId.isEmpty())
        KeyValueStore::instance()->setString(_contentId + "Shown", toText(Json(answers)));
}
