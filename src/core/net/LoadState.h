#pragma once

#include "platform/engine/Properties.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

/// Where a list that the backend fills stands, so that its screen tells a failed load from an empty list.
///
/// One that failed loads again by itself once the backend answers again after it could not be reached.
class LoadState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a list.")

public:
    enum Phase { Loading, Loaded, Failed };
    Q_ENUM(Phase)

    ZIB_PROPERTY(Phase, phase, setPhase, Loading)

public:
    explicit LoadState(QObject *parent);

    /// What loads the list again: "Try again", and the backend's return.
    void setReload(std::function<void()> reload) { _reload = std::move(reload); }

    Q_INVOKABLE void retry();

private:
    std::function<void()> _reload;
};
