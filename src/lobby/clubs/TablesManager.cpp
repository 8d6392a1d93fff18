/*
 * Fills two lists of cards, the club's previews and the tables of an open room, and keeps their
 * seats up to date. Status events add and remove users in whichever list is on screen, while
 * changes to a person reach the cards of both. A user who comes online is fetched first and seated
 * when the reply arrives. Joining runs as a task over several frames.
 */
#include "lobby/clubs/TablesManager.h"

#include "core/config/Config.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/util/SortUtils.h"
#include "lobby/clubs/RoomsManager.h"
#include "lobby/clubs/UICollegeMenuController.h"
#include "lobby/common/LogFailure.h"
#include "lobby/common/StatusNotice.h"
#include "lobby/shell/UILobbyController.h"
#include "room/QuilloRoom.h"

namespace {

QList<QObject *> cardsFor(const QList<Channel> &channels)
{
    QList<QObject *> cards;
    for (const Channel &channel : channels)
        cards.append(new TableCell(channel));
    return cards;
}

} // namespace

TablesManager::TablesManager(QObject *parent)
    : Component(parent)
{
    EventManager::instance()->eventStatus.addListener(this, &TablesManager::onEventStatus);
    EventManager::instance()->eventPerson.addListener(this, [this](const EventData &event) {
        const PersonChange change(event);
        for (TableCell *card : previews->cells<TableCell>() + roomTables->cells<TableCell>())
            card->follow(change);
    });
    load->setReload([this] { loadTables(); });
}

void TablesManager::loadTables()
{
    load->load<QList<Channel>>(
        [](auto onChannels, auto onError) {
            NetworkAPIManager::getChannels(RoomsManager::clubScope("channelFilter"), onChannels, onError);
        },
        [this](const QList<Channel> &channels) { _showPreviews(channels); });
}

void TablesManager::clearTables()
{
    previews->clear();
    load->settle();
}

void TablesManager::showRoomTables(const QList<Channel> &channels)
{
    roomTables->setRows(cardsFor(channels));
}

void TablesManager::joinTable(const QString &channelId, const QString &channelName)
{
    // Further taps are ignored while a join is running.
    if (!_join.isRunning())
        _join = _joiningTable(channelId, channelName);
}

void TablesManager::_showPreviews(const QList<Channel> &channels)
{
    const QList<Channel> sorted = SortUtils::GetChannelsByWeight(channels);
    // Only the first tables by weight get a card, but the subscription below covers the whole
    // sorted list.
    previews->setRows(cardsFor(sorted.mid(0, Config::NUM_OF_TABLES)));
    if (RoomsManager::instance()->hasRooms())
        RoomsManager::instance()->subscribeChannelEvents(sorted);
}

void TablesManager::onEventStatus(const EventData &event)
{
    const StatusNotice notice(event);
    TableCell *table = _shownTable(notice.channelId);
    if (notice.userId.isEmpty() || !table)
        return;

    if (!notice.isOnline) {
        // A user who leaves one table while being fetched for another keeps the newer entry, and
        // is still seated there.
        if (_arriving.value(notice.userId) == notice.channelId)
            _arriving.remove(notice.userId);
        return table->removeUser(notice.userId);
    }
    // A later event replaces the table. If a user comes to A and then to B before any reply, the
    // first reply seats them at B, and the second finds the entry already taken.
    _arriving.insert(notice.userId, notice.channelId);
    const auto seat = [this, userId = notice.userId](const User &user) {
        // The card is looked up again at the reply, because the rows may have been replaced since
        // the request.
        if (TableCell *destination = _shownTable(_arriving.take(userId)))
            destination->seatUser(user);
    };
    NetworkAPIManager::getUser({{"userId", notice.userId}}, {this, seat},
                               logFailure(this, "[TablesManager] updateUsers error"));
}

TableCell *TablesManager::_shownTable(const QString &channelId) const
{
    // The open room's tables hide the previews, so only one list is searched. The result is null
    // for a table that is not in it.
    const RowModel *shown = UICollegeMenuController::instance()->isRoomOpen() ? roomTables : previews;
    const QList<TableCell *> cards = shown->cells<TableCell>();
    const auto found = std::ranges::find(cards, channelId, &TableCell::channelId);
    return found == cards.end() ? nullptr : *found;
}

// The names are taken by value: the task goes on after its caller has returned, and the references
// passed to joinTable may be gone by then.
Task TablesManager::_joiningTable(QString channelId, QString channelName)
{
    co_await nextFrame();
    UICollegeMenuController::instance()->joinTable();
    QuilloRoom::instance()->setIsSendFrame(true);
    co_await nextFrame();
    QuilloRoom::instance()->joinPublicRoom(channelId, channelName);
    // This also empties the club's lists, ends the subscription and brings up the first tips.
    UILobbyController::instance()->HideFriendsList();
}
