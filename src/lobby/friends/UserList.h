#pragma once

#include "core/net/LoadState.h"
#include "lobby/common/RowModel.h"
#include "lobby/friends/UserCell.h"
#include "platform/engine/Component.h"

/// A list of user rows, which follow the event bus.
class UserList : public Component
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a controller.")
    Q_PROPERTY(RowModel *rows MEMBER rows CONSTANT)
    Q_PROPERTY(LoadState *load MEMBER load CONSTANT)

public:
    UserList(UserCell::Mode mode, QObject *parent);

    RowModel *const rows = new RowModel(this);
    /// Its owner loads it through this, and says what loads it again. Showing rows leaves it as it stands.
    LoadState *const load = new LoadState(this);

    /// One row for each user.
    void show(const QList<User> &users);
    void clear();
    void remove(const QString &userId);
    void showRequested(const QString &userId, bool isRequested);

protected:
    struct Row
    {
        User user;
        QList<User> merged;
    };

    void showRows(const QList<Row> &wanted);

private:
    void _restore(UserCell *cell);
    void _withdraw(const QString &userId);
    void _putBack(const QString &userId);
    QList<UserCell *> _withdrawnCells() const;

    const UserCell::Mode _mode;
};
