#pragma once

#include "core/records/Channel.h"
#include "core/records/PersonChange.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// One public table, whose seats follow people as they come and go.
class TableCell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a list of tables.")
    Q_PROPERTY(QString channelId MEMBER channelId CONSTANT)
    Q_PROPERTY(QString channelName MEMBER channelName CONSTANT)
    /// The picture's address for each seat that is taken, from the first seat on.
    Q_PROPERTY(QStringList seats READ seats NOTIFY seatsChanged)
    Q_PROPERTY(bool isFull READ isFull NOTIFY seatsChanged)

public:
    explicit TableCell(const Channel &channel);

    const QString channelId;
    const QString channelName;

    QStringList seats() const;
    bool isFull() const;

    /// Gives the user the next free seat, or shows them anew in the one they have.
    void seatUser(const User &user);
    /// Those behind move up.
    void removeUser(const QString &userId);
    /// A seated player's new photo.
    void follow(const PersonChange &change);

    Q_INVOKABLE void onTapJoinTable();

Q_SIGNALS:
    void seatsChanged();

private:
    QList<User> _users;
};
