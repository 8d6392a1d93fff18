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

QVariant ContactListModel::data(const QModelIndex &index, int role) const
{
    return index.isValid() && role == Qt::DisplayRole ? _contacts.at(index.row()).name : QVariant();
}

QHash<int, QByteArray> ContactListModel::roleNames() const
{
    return {{Qt::DisplayRole, "contactName"}};
}
