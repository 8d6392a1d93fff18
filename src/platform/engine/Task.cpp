/*
 * The scheduler and the coroutine's promise share ownership of a task's state, while a Task handle
 * only watches it.
 */
#include "platform/engine/Task.h"

#include "platform/engine/Component.h"
#include "platform/engine/Scheduler.h"

#include <utility>

void Task::State::stop()
{
    isOver = true;
    // A task that stops itself is running, so nothing waits here and _suspend() destroys it at its
    // next wait. Clearing the handle first keeps a nested stop() from destroying it twice.
    if (const auto handle = std::exchange(waiting, nullptr))
        handle.destroy();
}

void Task::promise_type::_enrol(const Component &owner)
{
    _state = std::make_shared<State>(State{.owner = &owner, .isOver = owner.isRetired()});
    Scheduler::instance()->_tasks.push_back(_state);
}

void Task::promise_type::_suspend(std::coroutine_handle<> handle, Wait wait)
{
    if (_state->isOver) {
        handle.destroy();
        return;
    }
    _state->waiting = handle;
    _state->due = Scheduler::instance()->now() + wait.duration;
}

bool Task::isRunning() const
{
    const auto state = _state.lock();
    return state && !state->isOver;
}

void Task::stop()
{
    if (const auto state = _state.lock())
        state->stop();
}
