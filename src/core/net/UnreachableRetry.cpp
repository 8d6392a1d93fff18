/*
 * Keeps one failed request at a time and makes it again when its growing wait ends or
 * eventBackendBack is raised, whichever comes first. A refusal goes through stop(), which drops
 * the request and starts the waits afresh.
 */
#include "core/net/UnreachableRetry.h"

#include "core/events/EventManager.h"
#include "core/net/ReplyError.h"

UnreachableRetry::UnreachableRetry(QObject *parent, ShowWarning showWarning)
    : Component(parent)
    , _showWarning(std::move(showWarning))
{
    EventManager::instance()->eventBackendBack.addListener(this, [this] {
        if (_request)
            _again();
    });
}

bool UnreachableRetry::retry(const QString &error, std::function<void()> request)
{
    if (ReplyError::isRefusal(error)) {
        stop();
        return false;
    }
    _showWarning(true);
    _request = std::move(request);
    cancelInvoke(&UnreachableRetry::_again);
    invoke(&UnreachableRetry::_again, _waits.next());
    return true;
}

void UnreachableRetry::stop()
{
    ++_stops;
    _showWarning(false);
    _request = {};
    cancelInvoke(&UnreachableRetry::_again);
    _waits.reset();
}

void UnreachableRetry::_again()
{
    cancelInvoke(&UnreachableRetry::_again);
    const auto request = std::exchange(_request, {});
    if (!request)
        return;
    // If request() ends in retry() or stop() before it returns, a new _request or a changed count
    // shows it, and the warning stays as they left it.
    const int stops = _stops;
    request();
    // The page clears its warnings as it asks, but nothing has answered yet: it is still unreachable until then.
    if (_stops == stops && !_request)
        _showWarning(true);
}
