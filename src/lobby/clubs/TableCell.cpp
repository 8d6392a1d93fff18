/*
 * Keeps the people at one table and tells the scene when its seats change. The list's order is the
 * order of the seats, and a tap joins the table through the tables manager.
 */
#include "lobby/clubs/TableCell.h"

#include "core/config/Config.h"
#include "core/net/ChannelHost.h"
#include "lobby/clubs/TablesManager.h"
#include "lobby/shell/UILobbyController.h"

TableCell::TableCell(const Channel &channel)
    : channelId(channel.channelId)
    , channelName(channel.channelName)
    , _users(channel.users)
{
}

QStringList TableCell::seats() const
{
    QStringList photos;
    // Users beyond the number of seats are left out.
    for (const User &user : _users.mid(0, Config::MAXIMUM_NUM_OF_PLAYERS))
        photos.append(user.urlPhoto);
    return photos;
}

bool TableCell::isFull() const
{
    return _users.size() >= Config::MAXIMUM_NUM_OF_PLAYERS;
}

void TableCell::seatUser(const User &user)
{
    // A user who is already seated is replaced in place, even at a full table; a new one finds no
    // seat there.
    if (const auto seated = std::ranges::find(_users, user.userId, &User::userId); seated != _users.end())
        *seated = user;
    else if (!isFull())
        _users.append(user);
    Q_EMIT seatsChanged();
}

void TableCell::removeUser(const QString &userId)
{
    if (_users.removeIf([&](const User &user) { return user.userId == userId; }) > 0)
        Q_EMIT seatsChanged();
}

void TableCell::follow(const PersonChange &change)
{
    if (change.applyTo(_users))
        Q_EMIT seatsChanged();
}

void TableCell::onTapJoinTable()
{
    // This is asked before whether the table is full, so a tap on the player's own table closes
    // the panel even when all seats are taken.
    if (currentChannelId() == channelId)
        UILobbyController::instance()->HideFriendsList();
    else if (!isFull())
        TablesManager::instance()->joinTable(channelId, channelName);
}
