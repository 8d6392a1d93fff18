#include "core/net/LoadState.h"

#include "core/events/EventManager.h"

#include <QRandomGenerator>

#include <utility>

LoadState::LoadState(QObject *parent)
    : QObject(parent)
{
    // Not all at once: every app of a party hears of the return at the same moment.
    EventManager::instance()->eventBackendBack.addListener(this, [this] {
        _timer.after(QRandomGenerator::global()->bounded(reloadSpread), [this] {
            if (phase() == Failed)
                retry();
        });
    });
}

void LoadState::setPhase(Phase phase)
{
    if (std::exchange(_phase, phase) != phase)
        Q_EMIT phaseChanged();
}

void LoadState::settle()
{
    _reply.reset();
    setPhase(Loaded);
}

void LoadState::reset()
{
    _reply.reset();
    setPhase(Loading);
}

void LoadState::retry()
{
    if (!_reload)
        return;
    setPhase(Loading);
    _reload();
}
