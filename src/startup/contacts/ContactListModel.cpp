/*
 * Holds rows of contacts and marks those that belong to players found by the backend. findUsers()
 * sends the rows' numbers, _onUsers() keeps the answer by number, and data() reads it through
 * _userIdOf(), so rows never store their player. Each look-up takes a new value of _lookups, and a
 * reply carrying an older one is dropped.
 */
#include "startup/contacts/ContactListModel.h"

#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/Parser.h"
#include "core/net/ReplyError.h"
#include "core/services/AnalyticsManager.h"
#include "startup/StartupHosts.h"

ContactListModel::ContactListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // The flag is cleared before asking again, so one return of the backend starts at most one
    // look-up. That look-up has no `onFailed`, so if it cannot reach the backend either, it sets
    // the flag again.
    EventManager::instance()->eventBackendBack.addListener(this, [this] {
        if (std::exchange(_isLookUpWaiting, false))
            findUsers();
    });
}

void ContactListModel::init(const QList<Contact> &contacts)
{
    beginResetModel();
    _contacts = contacts;
    _userIds.clear();
    // Outdates any look-up under way, whose reply would speak of the old rows.
    ++_lookups;
    _isLookUpWaiting = false;
    endResetModel();
    Q_EMIT countChanged();
}

void ContactListModel::append(const QList<Contact> &contacts)
{
    if (contacts.isEmpty())
        return;
    // The last row is inclusive: 3 contacts added to 7 are announced as rows 7 to 9. An empty list
    // would give a last row before the first, hence the return above.
    beginInsertRows({}, rowCount(), rowCount() + int(contacts.size()) - 1);
    _contacts.append(contacts);
    endInsertRows();
    Q_EMIT countChanged();
}

void ContactListModel::onTapContactInvite(int row) const
{
    if (!hasIndex(row, 0))
        return;
    StartupLobby::instance()->shareViaSMS(_contacts.at(row));
    AnalyticsManager::tapButton("invite_contact", "");
}

int ContactListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_contacts.size());
}

void ContactListModel::findUsers(const std::function<void(const QString &error)> &onFailed)
{
    // The backend takes up to 5,000 numbers at a time; a longer address book leaves the rest to be invited.
    QStringList phones;
    for (const Contact &contact : std::as_const(_contacts)) {
        for (const QString &phone : contact.phoneNumbers) {
            if (phones.size() < 5'000 && !phones.contains(phone))
                phones.append(phone);
        }
    }
    if (phones.isEmpty())
        return;
    // If look-ups 1 and 2 are both under way, _lookups is 2, so an answer or a failure of 1
    // changes nothing, even if it arrives last.
    const int lookup = ++_lookups;
    const auto onFound = [this, lookup](const Json &data) {
        if (lookup == _lookups)
            _onUsers(data);
    };
    const auto onError = [this, lookup, onFailed](const QString &error) {
        qInfo().noquote() << "[ContactListModel] contact users error:" << error;
        if (lookup != _lookups)
            return;
        if (onFailed)
            onFailed(error);
        else
            _isLookUpWaiting = ReplyError::isUnreachable(error);
    };
    NetworkAPIManager::getContactUsers(phones, {this, onFound}, {this, onError});
}

void ContactListModel::_onUsers(const Json &data)
{
    // Each look-up asks about the numbers of all rows, so its answer replaces the earlier one
    // instead of adding to it.
    _userIds.clear();
    QList<User> users;
    const Json found = Parser::getObject(data, "users");
    for (const Json &entry : found.is_array() ? found : Json::array()) {
        const User user(entry);
        if (user.userId.isEmpty())
            continue;
        // A player with two numbers gets an entry for each, yet appears once in `users`.
        _userIds.insert(Parser::getString(entry, "phone"), user.userId);
        if (std::ranges::count(users, user.userId, &User::userId) == 0)
            users.append(user);
    }
    Q_EMIT usersFound(users);
    _showUsers();
}

void ContactListModel::setUserRows(const QList<QObject *> &rows)
{
    // Even an empty list sets the optional. From then on a player without an object no longer
    // counts as found.
    _userRows.emplace();
    for (QObject *row : rows)
        _userRows->insert(row->property("userId").toString(), row);
    _showUsers();
}

void ContactListModel::_showUsers()
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {UserRole, IsOnZibRole});
}

QString ContactListModel::_userIdOf(const Contact &contact) const
{
    // The first number that qualifies wins. If the first belongs to a player without an object and
    // the second to one with an object, the second player is returned once the objects are handed
    // over, the first player before that.
    for (const QString &number : contact.phoneNumbers) {
        const QString userId = _userIds.value(number);
        if (!userId.isEmpty() && (!_userRows || _userRows->value(userId)))
            return userId;
    }
    return {};
}

QVariant ContactListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Contact &contact = _contacts.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return contact.name;
    case UserRole:
        return QVariant::fromValue(_userRows ? _userRows->value(_userIdOf(contact)).data() : nullptr);
    case IsOnZibRole:
        return !_userIdOf(contact).isEmpty();
    default:
        return {};
    }
}

QHash<int, QByteArray> ContactListModel::roleNames() const
{
    return {{Qt::DisplayRole, "contactName"}, {UserRole, "user"}, {IsOnZibRole, "isOnZib"}};
}
