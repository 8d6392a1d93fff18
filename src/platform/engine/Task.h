#pragma once

#include "platform/engine/Clock.h"

#include <coroutine>
#include <memory>

class Component;

/// A timed sequence: a coroutine that is a member function of a Component.
///
/// It runs at once up to its first wait, and ends with its component at the latest. A task that is stopped from within
/// goes on to its next wait, and no further. Take parameters by value: a reference would not survive a wait.
/// The returned handle is needed only to stop this one task.
class Task
{
public:
    struct Wait
    {
        Clock::Time duration;
    };

    struct State
    {
        const Component *owner = nullptr;
        std::coroutine_handle<> waiting; ///< Null while the task runs, and after it has ended.
        Clock::Time due{};
        bool isOver = false;

        void stop();
    };

    class promise_type
    {
    public:
        // A template, because GCC 12 does not convert a coroutine's object to a base class here.
        template<typename Owner, typename... Args>
        explicit promise_type(Owner &&owner, const Args &...)
        {
            _enrol(owner);
        }

        Task get_return_object() { return Task(_state); }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() { _state->isOver = true; }
        void unhandled_exception() { std::terminate(); }

        auto await_transform(Wait wait)
        {
            struct Awaiter : std::suspend_always
            {
                promise_type *promise;
                Wait wait;
                void await_suspend(std::coroutine_handle<> handle) const { promise->_suspend(handle, wait); }
            };
            return Awaiter{{}, this, wait};
        }

    private:
        void _enrol(const Component &owner);
        void _suspend(std::coroutine_handle<> handle, Wait wait);

        std::shared_ptr<State> _state;
    };

    Task() = default;

    bool isRunning() const;
    void stop();

private:
    explicit Task(const std::shared_ptr<State> &state)
        : _state(state)
    {
    }

    std::weak_ptr<State> _state;
};

/// `co_await seconds(2)` goes on in the first frame that comes at least so much later.
inline Task::Wait seconds(double duration)
{
    return {Clock::fromSeconds(duration)};
}

inline Task::Wait nextFrame()
{
    return {};
}
