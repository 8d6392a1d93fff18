#pragma once

#include <QObject>

#include <memory>

/// Owns the callbacks of a request that a newer one makes obsolete, so that a late reply reaches nobody.
class LatestReply
{
public:
    /// Drops the request under way, and gives the owner for the next one's callbacks.
    QObject *renew()
    {
        _owner = std::make_unique<QObject>();
        return _owner.get();
    }

    void cancel() { _owner.reset(); }

private:
    std::unique_ptr<QObject> _owner;
};
