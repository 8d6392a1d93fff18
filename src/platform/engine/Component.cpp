/*
 * Ties a component's delayed calls and tasks to its lifetime. They sit in the scheduler's shared
 * lists, so each operation here picks out its own by owner. The phase runs from loading to
 * retired, and a retired component neither hears callbacks nor schedules calls.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

#include <algorithm>

bool isListening(const QObject *owner)
{
    // An owner that is no Component gives null here, and counts as listening while it exists.
    const auto *component = qobject_cast<const Component *>(owner);
    return owner && !(component && component->isRetired());
}

Component::Component(QObject *parent)
    : QObject(parent)
{
    Engine::instance()->_components.append(this);
}

Component::~Component()
{
    if (Scheduler::instance()) {
        cancelInvoke();
        stopTasks();
    }
}

void Component::after(double delay, std::function<void()> function)
{
    _schedule({}, std::move(function), delay, std::nullopt);
}

void Component::cancelInvoke()
{
    _cancel([](const std::any &) { return true; });
}

void Component::stopTasks()
{
    // A copy, because a destructor of a task's local may start another task.
    for (const auto &task : std::vector(Scheduler::instance()->_tasks)) {
        if (task->owner == this)
            task->stop();
    }
}

void Component::classBegin()
{
    // Keeps startComponents() from starting a component before QML has set its properties.
    _phase = Phase::Loading;
}

void Component::componentComplete()
{
    _phase = Phase::Loaded;
}

void Component::_schedule(std::any method, std::function<void()> function, double delay, std::optional<double> interval)
{
    if (isRetired())
        return;
    // A delay of 0.5 becomes 15,000 clock units, added to the scheduler's now().
    Scheduler::instance()->_calls.push_back(std::make_shared<Scheduler::Call>(Scheduler::Call{
        .owner = this,
        .method = std::move(method),
        .function = std::move(function),
        .due = Scheduler::instance()->now() + Clock::fromSeconds(delay),
        .interval = interval ? std::optional(Clock::fromSeconds(*interval)) : std::nullopt,
    }));
}

void Component::_cancel(const Filter &filter)
{
    for (const auto &call : Scheduler::instance()->_calls) {
        // Marked, not erased, so cancelling leaves the list's iterators valid.
        if (call->owner == this && filter(call->method))
            call->isOver = true;
    }
}

bool Component::_isPending(const Filter &filter) const
{
    return std::ranges::any_of(Scheduler::instance()->_calls, [&](const auto &call) {
        return call->owner == this && !call->isOver && filter(call->method);
    });
}

void Component::_retire()
{
    // Retired is set first, so onDestroy() can schedule nothing new; it is skipped for a component
    // that never started.
    if (std::exchange(_phase, Phase::Retired) == Phase::Started)
        onDestroy();
    cancelInvoke();
    stopTasks();
}
