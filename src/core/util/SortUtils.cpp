/*
 * Sorts the lists of users, messages and channels, and compares two lists of users. Each sort
 * takes its list by value and returns the reordered copy, so the caller must use the result.
 */
#include "core/util/SortUtils.h"

#include <QDebug>

#include <algorithm>

namespace {

bool isTextBefore(const QString &a, const QString &b)
{
    // Strictly less, as the sorts require: of two equal texts neither comes before the other.
    return QString::localeAwareCompare(a, b) < 0;
}

} // namespace

namespace SortUtils {

QList<User> GetUsersByIsOnline(QList<User> users)
{
    std::stable_sort(users.begin(), users.end(), [](const User &a, const User &b) {
        if (a.isOnline != b.isOnline)
            return a.isOnline;
        if (a.channelId != b.channelId)
            return isTextBefore(a.channelId, b.channelId);
        if (a.friends != b.friends)
            return a.friends > b.friends;
        return isTextBefore(a.userId, b.userId);
    });
    return users;
}

QList<Message> GetMessagesByTimestamp(QList<Message> messages)
{
    std::stable_sort(messages.begin(), messages.end(),
                     [](const Message &a, const Message &b) { return isTextBefore(a.timestamp, b.timestamp); });
    return messages;
}

QList<Channel> GetChannelsByWeight(QList<Channel> channels)
{
    std::stable_sort(channels.begin(), channels.end(),
                     [](const Channel &a, const Channel &b) { return a.weight > b.weight; });
    return channels;
}

bool isSameUsersLists(const QList<User> &users1, const QList<User> &users2)
{
    // Compares position by position, so the same users in another order count as different. Lists
    // of unequal length differ without any pair being compared or logged.
    return std::ranges::equal(users1, users2, [](const User &user1, const User &user2) {
        qInfo().noquote() << "[SortUtils] user1Id:" << user1.userId << "user2Id:" << user2.userId;
        return user1.isEqual(user2);
    });
}

} // namespace SortUtils
