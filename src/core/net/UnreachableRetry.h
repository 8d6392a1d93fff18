#pragma once

#include "core/net/Backoff.h"
#include "platform/engine/Component.h"

#include <functional>

/// How every page and sheet tells a request that the backend could not answer from one that it refused. A refusal is
/// the page's to word. For no answer, or a bad one, the page's warning says that Zib can't be reached, and the
/// request is made again by itself: at once when the backend is heard from again, and otherwise less and less often,
/// until it is answered or the page no longer wants it.
class UnreachableRetry : public Component
{
public:
    using ShowWarning = std::function<void(bool isShown)>;

    UnreachableRetry(QObject *parent, ShowWarning showWarning);

    /// Call from a request's failure, with its error. False for a refusal, which also ends the retries.
    bool retry(const QString &error, std::function<void()> request);
    /// The backend has answered, or what was asked has changed.
    void stop();

private:
    void _again();

    const ShowWarning _showWarning;
    Backoff _waits{3, 20};
    std::function<void()> _request;
    int _stops = 0;
};
