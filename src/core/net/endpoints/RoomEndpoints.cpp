// Channels, rooms and clubs.

#include "core/auth/AuthenticationManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/RestRequest.h"

#include <QDebug>

// Turns each call on channels, rooms and clubs into one `RestRequest`: a verb and a path, at times
// a JSON body, then `send` with both callbacks. An adapter such as `asDone`, `asId` or `asList`
// wraps `onSuccess`, while `onError` goes on as it is. `__func__` is the name of the enclosing
// method, so moving a call into a shared helper or a lambda would change the name passed on.
void NetworkAPIManager::subscribeChannelEvents(const QString &channelIds, Delegate::BooleanDelegate onSuccess,
                                               OnError onError)
{
    RestRequest::post(__func__, "channelevents/subscribe")
        .body({{"channelIds", channelIds}})
        .send(asDone(onSuccess), onError);
}

// Has no way to name channels, unlike `subscribeChannelEvents`, so a caller can't ask here to drop
// just one of several.
void NetworkAPIManager::unsubscribeChannelEvents(Delegate::BooleanDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "channelevents/unsubscribe").send(asDone(onSuccess), onError);
}

// Despite the name, `onSuccess` takes a string and not a `Channel`: the adapter is given the
// "channelId" key alone.
void NetworkAPIManager::getChannel(const Json &userIn, Delegate::StringDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "channel/get").body(userIn).send(asId("channelId", onSuccess), onError);
}

void NetworkAPIManager::getTableName(const QString &channelId, Delegate::StringDelegate onSuccess, OnError onError)
{
    // A table is a `Channel`, which is why the key is "channelName" though the path says "table".
    RestRequest::post(__func__, "table/get")
        .body({{"channelId", channelId}})
        .send(asText("channelName", onSuccess), onError);
}

void NetworkAPIManager::newChannel(Delegate::StringDelegate onSuccess, OnError onError)
{
    RestRequest::get(__func__, "channel/new").send(asId("channelId", onSuccess), onError);
}

void NetworkAPIManager::getChannels(const Json &channelIn, Delegate::ChannelsDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "channels/get/").body(channelIn).send(asList("channels", onSuccess), onError);
}

void NetworkAPIManager::addChannel(const Channel &channelIn, Delegate::StringDelegate onSuccess, OnError onError)
{
    // `getDictionary()` leaves out empty strings and a zero weight but writes the list, so a
    // channel with just the id "42" goes out as {"channelId":"42","users":[]}.
    RestRequest::post(__func__, "channel/add")
        .body(channelIn.getDictionary())
        .send(asId("channelId", onSuccess), onError);
}

void NetworkAPIManager::removeChannel(const Channel &channelIn, Delegate::StringDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "channel/remove")
        .body(channelIn.getDictionary())
        .send(asId("channelId", onSuccess), onError);
}

void NetworkAPIManager::getRooms(const Json &roomIn, Delegate::RoomsDelegate onSuccess, OnError onError)
{
    RestRequest::get(__func__, "rooms/get").body(roomIn).send(asList("rooms", onSuccess), onError);
}

void NetworkAPIManager::getRoom(const Json &roomIn, Delegate::RoomDelegate onSuccess, OnError onError)
{
    // The id goes to `asRecordOf` as well as into the body, so the caller has to put it under
    // "roomId".
    RestRequest::post(__func__, "room/get")
        .body(roomIn)
        .send(asRecordOf(Parser::getString(roomIn, "roomId"), onSuccess), onError);
    qInfo().noquote() << "[NetworkAPIManager] getRoom roomIn:" << toText(roomIn);
    qInfo().noquote() << "[NetworkAPIManager] getRoom userId:" << AuthenticationManager::user().userId;
}

void NetworkAPIManager::addChannelFilterUser(const ChannelFilter &channelFilter, Delegate::BooleanDelegate onSuccess,
                                             OnError onError)
{
    RestRequest::post(__func__, "channelfilteruser/add")
        .body(channelFilter.getDictionary())
        .send(asDone(onSuccess), onError);
}

// Despite the name, it takes no user id and sets no body.
void NetworkAPIManager::getChannelFiltersByUserId(Delegate::ChannelFiltersDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "channelfilteruser/get").send(asList("channelFilters", onSuccess), onError);
}

void NetworkAPIManager::getClubEvents(const Json &eventIn, Delegate::ChatEventsDelegate onSuccess, OnError onError)
{
    RestRequest::post(__func__, "events/get").body(eventIn).send(asList("events", onSuccess), onError);
}
