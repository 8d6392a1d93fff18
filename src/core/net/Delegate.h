#pragma once

#include "core/records/ChannelFilter.h"
#include "core/records/ChatEvent.h"
#include "core/records/Contact.h"
#include "core/records/Message.h"
#include "core/records/Room.h"
#include "core/records/Video.h"
#include "platform/engine/Callback.h"

/// The callbacks in which the backend's results travel, named after what they carry.
namespace Delegate {

using BooleanDelegate = Callback<bool>;
using StringDelegate = Callback<QString>;
using LongDelegate = Callback<qint64>;
using ObjectDelegate = Callback<Json>;
using UserDelegate = Callback<User>;
using UsersDelegate = Callback<QList<User>>;
using RoomDelegate = Callback<Room>;
using RoomsDelegate = Callback<QList<Room>>;
using ChannelsDelegate = Callback<QList<Channel>>;
using ChannelFiltersDelegate = Callback<QList<ChannelFilter>>;
using ChatEventsDelegate = Callback<QList<ChatEvent>>;
using ContactsDelegate = Callback<QList<Contact>>;
using MessagesDelegate = Callback<QList<Message>>;
using VideosDelegate = Callback<QList<Video>>;
using ErrorDelegate = Callback<QString>;

} // namespace Delegate
