#pragma once

#include "platform/engine/Published.h"
#include "platform/engine/Task.h"

#include <any>
#include <functional>
#include <optional>
#include <vector>

class QObject;

/// Keeps the timed sequences and the delayed calls of all components, and runs those that are due, once a frame.
class Scheduler : public Published<Scheduler>
{
public:
    ~Scheduler();

    /// Stops the timed sequences of a component and of all the components within it, such as a scene's. Those of
    /// others, and all delayed and repeating calls, go on.
    static void stopTasksWithin(const QObject *root);

    /// Runs what is due, earliest first. Whatever that schedules waits for the next frame at least.
    void runDue(Clock::Time now);

    /// What waits and delayed calls count from: the time of the frame that runs, or between frames the clock's. So a
    /// wait of whole frames ends that many frames on, however long the frame's own work took before it began.
    Clock::Time now() const;
    /// The time of the frame that runs, if one does.
    std::optional<Clock::Time> frameTime() const { return _frameTime; }
    void setFrameTime(std::optional<Clock::Time> time) { _frameTime = time; }

private:
    friend class Component;
    friend class Task::promise_type;

    struct Call
    {
        const Component *owner;
        std::any method; ///< What the call is cancelled by.
        std::function<void()> function;
        Clock::Time due;
        std::optional<Clock::Time> interval;
        bool isOver = false;
    };

    static void _run(Call &call, Clock::Time now);

    std::optional<Clock::Time> _frameTime;
    std::vector<std::shared_ptr<Call>> _calls;
    std::vector<std::shared_ptr<Task::State>> _tasks;
};
