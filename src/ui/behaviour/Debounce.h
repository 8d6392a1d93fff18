#pragma once

#include "platform/engine/Component.h"

/// Acts once things have gone quiet, as a live check does when the typing stops.
///
///     Debounce _check{this, 0.35, {this, &Profile::checkUsername}};
class Debounce : public Component
{
public:
    Debounce(QObject *owner, double seconds, Callback<> action)
        : Component(owner)
        , _seconds(seconds)
        , _action(std::move(action))
    {
    }

    /// Starts the wait, or starts it over.
    void trigger()
    {
        cancel();
        invoke(&Debounce::_fire, _seconds);
    }

    void cancel() { cancelInvoke(); }
    bool isPending() const { return isInvoking(&Debounce::_fire); }

private:
    void _fire() { _action(); }

    double _seconds;
    Callback<> _action;
};
