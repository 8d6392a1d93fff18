#include "startup/contacts/ContactListModel.h"

#include "core/services/AnalyticsManager.h"
#include "startup/StartupHosts.h"

void ContactListModel::init(const QList<Contact> &contacts)
{
    beginResetModel();
    _contacts = contacts;
    endResetModel();
    Q_EMIT countChanged();
}

void ContactListModel::append(const QList<Contact> &contacts)
{
    if (contacts.isEmpty())
        return;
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

void ContactListModel::setUsers(const QHash<QString, QObject *> &users)
{
    _users.clear();
    for (const auto &[phone, user] : users.asKeyValueRange())
        _users.insert(phone, user);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::UserRole});
}

QObject *ContactListModel::_userOf(const Contact &contact) const
{
    for (const QString &number : contact.phoneNumbers) {
        if (QObject *user = _users.value(number))
            return user;
    }
    return nullptr;
}

QVariant ContactListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::UserRole)
        return QVariant::fromValue(_userOf(_contacts.at(index.row())));
    return role == Qt::DisplayRole ? _contacts.at(index.row()).name : QVariant();
}

QHash<int, QByteArray> ContactListModel::roleNames() const
{
    return {{Qt::DisplayRole, "contactName"}, {Qt::UserRole, "user"}};
}
