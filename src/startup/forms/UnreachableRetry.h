#pragma once

#include "core/net/Backoff.h"
#include "startup/forms/FormControls.h"

/// A page's request that the backend could not answer, as against one that it refused. Its warning says that the
/// backend can't be reached, and the request is made again by itself: at once when the backend is heard from again,
/// and otherwise less and less often, until it is answered or the page no longer wants it.
class UnreachableRetry : public Component
{
public:
    UnreachableRetry(QObject *parent, FormWarning *warning);

    /// Call from a request's failure. False when the backend did answer, and the failure is the page's to tell.
    bool retry(std::function<void()> request);
    /// The backend has answered, or what was asked has changed.
    void stop();

private:
    void _again();

    FormWarning *const _warning;
    Backoff _waits{3, 20};
    std::function<void()> _request;
};
