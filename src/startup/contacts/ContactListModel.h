#pragma once

#include "core/records/Contact.h"

#include <QAbstractListModel>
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

    Q_INVOKABLE void onTapContactInvite(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<Contact> _contacts;
};
