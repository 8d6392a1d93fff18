#include "ui/behaviour/Animator.h"

void Animator::play(const QString &name)
{
    if (state() != name)
        restart(name);
}

void Animator::restart(const QString &name)
{
    // A transition runs only on a change of state.
    if (state() == name)
        setState({});
    setState(name);
    Q_EMIT played(name);
}
