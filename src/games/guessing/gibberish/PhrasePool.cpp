#include "games/guessing/gibberish/PhrasePool.h"

#include "core/events/EventData.h"
#include "core/net/NetworkAPIManager.h"

#include <QRandomGenerator>

void PhrasePool::load(const QString &contentId)
{
    if (contentId.isEmpty())
        return;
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
    refill();
}

PhrasePool::Phrase PhrasePool::draw()
{
    return isEmpty() ? Phrase() : _left.takeAt(QRandomGenerator::global()->bounded(_left.size()));
}
