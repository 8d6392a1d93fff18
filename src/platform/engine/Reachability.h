#pragma once

#include "platform/engine/Published.h"

#include <QUrl>

/// Whether the device has a network at all.
class Reachability : public Published<Reachability>
{
public:
    virtual ~Reachability() = default;
    virtual bool isReachable() const = 0;
};

/// Looks at the network interfaces. A backend on this machine needs none.
class SystemReachability : public Reachability
{
public:
    explicit SystemReachability(const QUrl &backend);
    bool isReachable() const override;

private:
    bool _isBackendLocal;
};
