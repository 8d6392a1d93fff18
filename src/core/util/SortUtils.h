#pragma once

#include "core/records/Channel.h"
#include "core/records/Message.h"

/// The orders of the lobby's lists. Every sort is stable.
namespace SortUtils {

/// Online first, then grouped by channel, then most friends first, then by id.
QList<User> GetUsersByIsOnline(QList<User> users);
/// Oldest first, comparing the timestamps as texts.
QList<Message> GetMessagesByTimestamp(QList<Message> messages);
/// Heaviest first.
QList<Channel> GetChannelsByWeight(QList<Channel> channels);

bool isSameUsersLists(const QList<User> &users1, const QList<User> &users2);

} // namespace SortUtils
