#include "core/net/LoadState.h"

#include "core/events/EventManager.h"

LoadState::LoadState(QObject *parent)
    : QObject(parent)
{
    EventManager::instance()->eventBackendBack.addListener(this, [this] {
        if (phase() == Failed)
            retry();
    });
}

void LoadState::retry()
{
    if (!_reload)
        return;
    setPhase(Loading);
    _reload();
}
