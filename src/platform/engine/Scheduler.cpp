#include "platform/engine/Scheduler.h"

#include "platform/engine/Component.h"

#include <algorithm>
#include <utility>

Scheduler::~Scheduler()
{
    for (const auto &task : std::exchange(_tasks, {}))
        task->stop();
}

void Scheduler::stopTasksWithin(const QObject *root)
{
    const auto isWithin = [root](const QObject *owner) {
        for (; owner; owner = owner->parent()) {
            if (owner == root)
                return true;
        }
        return false;
    };
    // A copy, because a destructor of a task's local may start another task. The owner of one that is over may be gone.
    for (const auto &task : std::vector(instance()->_tasks)) {
        if (!task->isOver && isWithin(task->owner))
            task->stop();
    }
}

Clock::Time Scheduler::now() const
{
    return _frameTime.value_or(Clock::instance()->now());
}

void Scheduler::runDue(Clock::Time now)
{
    const auto isOver = [](const auto &job) { return job->isOver; };
    std::erase_if(_calls, isOver);
    std::erase_if(_tasks, isOver);

    struct Step
    {
        Clock::Time due;
        std::function<void()> run;
    };
    std::vector<Step> steps;
    for (const auto &call : _calls) {
        if (call->due <= now)
            steps.push_back({call->due, [call, now] { _run(*call, now); }});
    }
    for (const auto &task : _tasks) {
        const auto resume = [task] {
            if (const auto handle = std::exchange(task->waiting, nullptr))
                handle.resume();
        };
        if (task->due <= now)
            steps.push_back({task->due, resume});
    }

    std::ranges::stable_sort(steps, {}, &Step::due);
    for (const Step &step : steps)
        step.run();
}

void Scheduler::_run(Call &call, Clock::Time now)
{
    if (call.isOver)
        return;
    if (call.interval) {
        // Keep the beat, but after a stall do not make up for the beats that were missed.
        const Clock::Time next = call.due + *call.interval;
        call.due = next > now ? next : now + *call.interval;
    } else {
        call.isOver = true;
    }
    call.function();
}
