/*
 * Asks the backend for the time and carries the reading forward by the local time that has passed
 * since it arrived.
 */
#include "games/reaction/sync/ServerClock.h"

#include "core/net/NetworkAPIManager.h"
#include "core/util/TimeUtil.h"

void ServerClock::read(const Callback<> &onSuccess, const Callback<> &onError)
{
    const auto store = [=, this](qint64 serverTime) {
        --_pendingReads;
        _serverTimeInMilliSeconds = serverTime;
        _localTimeInMilliSeconds = TimeUtil::Current();
        onSuccess();
    };
    const auto giveUp = [=, this] {
        --_pendingReads;
        onError();
    };
    ++_pendingReads;
    NetworkAPIManager::getTime({this, store}, {this, giveUp});
}

qint64 ServerClock::now() const
{
    // A reading of 5000 stored at local time 2000 gives 5300 at 2300.
    return _serverTimeInMilliSeconds + TimeUtil::MilliSecondsElapsed(_localTimeInMilliSeconds);
}
