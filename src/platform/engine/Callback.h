#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>

/// False for null, and for a component whose scene has been unloaded.
bool isListening(const QObject *owner);

/// A function that is called later, unless its owner has gone by then: `{this, &Friends::show}` or `{this, [] {}}`.
/// As with a slot, the function may leave the arguments out. Calling an empty callback does nothing.
template<typename... Args>
class Callback
{
public:
    Callback() = default;

    template<std::derived_from<QObject> Owner, typename Function>
    Callback(Owner *owner, Function function)
        : _owner(owner)
    {
        _function = [=](const Args &...args) mutable {
            if constexpr (std::invocable<Function &, const Args &...>)
                function(args...);
            else if constexpr (std::invocable<Function &>)
                function();
            else if constexpr (std::invocable<Function &, Owner *, const Args &...>)
                std::invoke(function, owner, args...);
            else
                std::invoke(function, owner);
        };
    }

    void operator()(const Args &...args) const
    {
        if (*this)
            _function(args...);
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return isListening(_owner); }

    const QObject *owner() const { return _owner; }

private:
    QPointer<const QObject> _owner;
    std::function<void(const Args &...)> _function;
};
