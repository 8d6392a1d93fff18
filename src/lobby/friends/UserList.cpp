/*
 * Keeps the rows of one list in step with its loads and with the event bus. `showRows()` turns
 * users into cells and connects their signals; events are then handed to the cells, which decide
 * for themselves whether they are meant. A cell is either shown or withdrawn, which means set
 * aside until the backend has decided, and from there it is restored or removed.
 */
#include "lobby/friends/UserList.h"

#include "core/events/EventManager.h"

UserList::UserList(UserCell::Mode mode, QObject *parent)
    : Component(parent)
    , _mode(mode)
{
    EventManager *bus = EventManager::instance();
    bus->eventStatus.addListener(this, [this](const EventData &event) {
        const StatusNotice notice(event);
        for (UserCell *cell : rows->cells<UserCell>())
            cell->onEventStatus(notice);
    });
    bus->eventInvite.addListener(this, [this](const EventData &event) {
        for (UserCell *cell : rows->cells<UserCell>())
            cell->onEventInvite(event);
    });
    // Withdrawn cells hear this too, since a restored row is the same cell and would otherwise
    // come back with an old name or photo.
    bus->eventPerson.addListener(this, [this](const EventData &event) {
        const PersonChange change(event);
        for (UserCell *cell : rows->cells<UserCell>() + _withdrawnCells())
            cell->follow(change);
    });
    bus->eventRemoveFriend.addListener(this, &UserList::remove);
    // A block ends a request, a suggestion and a search's row, on both sides, as the backend's search leaves out
    // whoever is blocked. The blocked list keeps its rows. The player's own block takes them out until the backend
    // has taken it, and puts them back if it has not.
    if (mode == UserCell::Mode::Invitation || mode == UserCell::Mode::Suggestion || mode == UserCell::Mode::Search) {
        // Any state but "asked" and "undone" counts as a block that holds, and removes the row
        // even if it was withdrawn.
        bus->eventBlock.addListener(this, [this](const EventData &event) {
            const QString userId = Parser::getString(event.data, "blockUserId");
            const QString state = Parser::getString(event.data, "state");
            if (state == "asked")
                _withdraw(userId);
            else if (state == "undone")
                _putBack(userId);
            else
                remove(userId);
        });
    }
}

void UserList::show(const QList<User> &users)
{
    QList<Row> wanted;
    for (const User &user : users)
        wanted.append({user, {}});
    showRows(wanted);
}

void UserList::clear()
{
    rows->clear();
}

void UserList::showRows(const QList<Row> &wanted)
{
    // Cells are found again by user id, so a reload keeps what a cell has learnt, such as a
    // pending request.
    QHash<QString, UserCell *> shown;
    for (UserCell *cell : rows->cells<UserCell>())
        shown.insert(cell->userId(), cell);

    QList<QObject *> cells;
    for (const Row &row : wanted) {
        // `take()` also removes the entry, so a user listed twice gets a second cell instead of
        // the same one in two places. It gives null for a user not shown yet.
        UserCell *cell = shown.take(row.user.userId);
        if (!cell) {
            // Signals are connected only here, at creation: connecting a reused cell again would
            // run each handler twice.
            cell = new UserCell(_mode);
            connect(cell, &UserCell::disposed, this, [this, cell] { rows->remove(cell); });
            connect(cell, &UserCell::withdrawn, this, [this, cell] { rows->withdraw(cell); });
            connect(cell, &UserCell::restored, this, [this, cell] { _restore(cell); });
        }
        cell->init(row.user, row.merged);
        cells.append(cell);
    }
    rows->setRows(cells);
}

void UserList::_restore(UserCell *cell)
{
    // A load may have shown the user again meanwhile.
    const bool isShown = std::ranges::count(rows->cells<UserCell>(), cell->userId(), &UserCell::userId) > 0;
    // The newer row stays and the withdrawn one is dropped, so the user does not stand in the list
    // twice.
    if (isShown)
        rows->remove(cell);
    else
        rows->restore(cell);
}

void UserList::remove(const QString &userId)
{
    // The loop runs over a joined copy, so removing rows does not disturb it.
    for (UserCell *cell : rows->cells<UserCell>() + _withdrawnCells()) {
        if (cell->userId() == userId)
            rows->remove(cell);
    }
}

void UserList::_withdraw(const QString &userId)
{
    for (UserCell *cell : rows->cells<UserCell>()) {
        if (cell->userId() == userId)
            rows->withdraw(cell);
    }
}

void UserList::_putBack(const QString &userId)
{
    for (UserCell *cell : _withdrawnCells()) {
        if (cell->userId() == userId)
            _restore(cell);
    }
}

QList<UserCell *> UserList::_withdrawnCells() const
{
    QList<UserCell *> cells;
    // The cast holds because `showRows()` puts nothing but `UserCell`s into the model.
    for (QObject *row : rows->withdrawnRows())
        cells.append(static_cast<UserCell *>(row));
    return cells;
}

void UserList::showRequested(const QString &userId, bool isRequested)
{
    for (UserCell *cell : rows->cells<UserCell>()) {
        if (cell->userId() == userId)
            cell->showRequested(isRequested);
    }
}
