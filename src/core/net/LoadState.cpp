#include "core/net/LoadState.h"

#include "core/events/EventManager.h"

#include <QRandomGenerator>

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

void LoadState::settle()
{
    _reply.reset();
    setPhase(Loaded);
}

void LoadState::retry()
{
    if (!_reload)
        return;
    setPhase(Loading);
    _reload();
}
