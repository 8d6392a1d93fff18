#pragma once

#include "core/records/Contact.h"
#include "core/records/User.h"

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
    explicit ContactListModel(QObject *parent = nullptr);

    /// Replaces all rows.
    void init(const QList<Contact> &contacts);
    void append(const QList<Contact> &contacts);
    /// Asks the backend which numbers of the rows belong to players whom the player knows already: friends, and those
    /// who have the player's number. A contact with one of them is not invited by SMS; `usersFound` names the players.
    /// `onFailed` hears why the newest look-up failed; without it, one that could not reach the backend is made again
    /// once the backend answers.
    void findUsers(const std::function<void(const QString &error)> &onFailed = {});
    /// The objects, by their "userId", that stand for the players found; a contact hands its player's to its row. From
    /// then on a player found who has none here, as after a friendship ends, is invited again.
    void setUserRows(const QList<QObject *> &rows);

    Q_INVOKABLE void onTapContactInvite(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    /// Each player once, with the rows' numbers as they were last asked about.
    void usersFound(const QList<User> &users);

private:
    enum Role { UserRole = Qt::UserRole, IsOnZibRole };

    QString _userIdOf(const Contact &contact) const;
    void _onUsers(const Json &data);
    void _showUsers();

    QList<Contact> _contacts;
    /// The player of each number found, by the number as the address book gives it.
    QHash<QString, QString> _userIds;
    /// Set once the objects are handed over. One that its list has dropped reads as none.
    std::optional<QHash<QString, QPointer<QObject>>> _userRows;
    /// Counts the lookups, so that a reply about rows since replaced is dropped.
    int _lookups = 0;
    /// The newest look-up could not reach the backend, and waits for it.
    bool _isLookUpWaiting = false;
};
