/*
 * Holds one failed request and makes it again when its wait ends or when the backend is back,
 * whichever comes first. Both ways go through _again, and a request that fails once more is
 * expected to come back through retry, with the next wait.
 */
#include "startup/forms/UnreachableRetry.h"

#include "core/events/EventManager.h"
#include "core/services/UIWarningController.h"

UnreachableRetry::UnreachableRetry(QObject *parent, FormWarning *warning)
    : Component(parent)
    , _warning(warning)
{
    EventManager::instance()->eventBackendBack.addListener(this, [this] {
        if (_request)
            _again();
    });
}

bool UnreachableRetry::retry(std::function<void()> request)
{
    // The reply has told the watchdog already whether it came from a backend that serves.
    const UIWarningController *watchdog = UIWarningController::instance();
    if (!watchdog || watchdog->backend() == UIWarningController::Backend::Serving)
        return false;
    _warning->show();
    _request = std::move(request);
    // A timer left from an earlier failure would fire the new request too soon.
    cancelInvoke(&UnreachableRetry::_again);
    invoke(&UnreachableRetry::_again, _waits.next());
    return true;
}

void UnreachableRetry::stop()
{
    _warning->hide();
    _request = {};
    cancelInvoke(&UnreachableRetry::_again);
    _waits.reset();
}

void UnreachableRetry::_again()
{
    cancelInvoke(&UnreachableRetry::_again);
    // Taken out before the call, since the request may fail and store itself again through retry;
    // clearing it afterwards would lose that.
    if (const auto request = std::exchange(_request, {}))
        request();
}
