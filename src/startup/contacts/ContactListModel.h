#pragma once

#include "core/records/Contact.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The rows of any list of contacts. Its delegate is ContactCell.
class ContactListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    /// Replaces all rows.
    void init(const QList<Contact> &contacts);
    void append(const QList<Contact> &contacts);
    /// By phone number as the address book gives it, the rows that stand for players already on Zib. A contact
    /// with one of those numbers shows that player in place of an invitation.
    void setUsers(const QHash<QString, QObject *> &users);

    Q_INVOKABLE void onTapContactInvite(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QObject *_userOf(const Contact &contact) const;

    QList<Contact> _contacts;
    /// A row that its list has dropped reads as none.
    QHash<QString, QPointer<QObject>> _users;
};
