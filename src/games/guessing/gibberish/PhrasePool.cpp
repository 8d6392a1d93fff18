/*
 * Fetches phrases by content id and deals them through a deck of answers, with a hash that leads
 * from each answer back to its gibberish.
 */
#include "games/guessing/gibberish/PhrasePool.h"

#include "core/events/EventData.h"
#include "core/net/NetworkAPIManager.h"

void PhrasePool::load(const QString &contentId)
{
    if (contentId.isEmpty())
        return;
    _answers.setName(contentId);
    // Phrases that did not come are asked for again once the backend answers, so that turns are not played empty.
    const auto failed = [this, contentId](const QString &error) {
        qInfo() << "[PhrasePool] loadContent error";
        _again.retry(error, [this, contentId] { load(contentId); });
    };
    NetworkAPIManager::getContent({{"contentId", contentId}}, {this, &PhrasePool::_onLoaded}, {this, failed});
}

void PhrasePool::_onLoaded(const Json &reply)
{
    _again.stop();
    const auto items = reply.find("items");
    // A reply without an array of items leaves the phrases loaded before in place.
    if (items == reply.end() || !items->is_array())
        return;
    _gibberishOf.clear();
    QStringList answers;
    for (const Json &item : *items) {
        const QString gibberish = Parser::getString(item, "q");
        const QString answer = Parser::getString(item, "a");
        // The answer is the key, so of two items with the same answer the first is kept. An item
        // that lacks either text is dropped.
        if (!gibberish.isEmpty() && !answer.isEmpty() && !_gibberishOf.contains(answer)) {
            _gibberishOf.insert(answer, gibberish);
            answers.append(answer);
        }
    }
    _answers.setCards(answers);
}

PhrasePool::Phrase PhrasePool::draw(const QStringList &keepOut)
{
    const QString answer = _answers.draw(keepOut);
    return {_gibberishOf.value(answer), answer};
}
