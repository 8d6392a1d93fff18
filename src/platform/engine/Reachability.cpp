/*
 * Judges by the local network interfaces alone and never contacts the backend, so true does not
 * mean that the backend answers.
 */
#include "platform/engine/Reachability.h"

#include "platform/base/Addresses.h"

#include <QNetworkInterface>

#include <algorithm>

SystemReachability::SystemReachability(const QUrl &backend)
    : _isBackendLocal(isLoopback(backend))
{
}

bool SystemReachability::isReachable() const
{
    // An interface that is up but has no address yet does not count.
    const auto leadsOutside = [](const QNetworkInterface &interface) {
        return interface.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning)
            && !interface.flags().testFlag(QNetworkInterface::IsLoopBack) && !interface.addressEntries().isEmpty();
    };
    return _isBackendLocal || std::ranges::any_of(QNetworkInterface::allInterfaces(), leadsOutside);
}
