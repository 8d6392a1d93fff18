#pragma once

#include "core/events/EventData.h"
#include "core/net/LoadState.h"
#include "lobby/clubs/TableCell.h"
#include "lobby/common/RowModel.h"
#include "platform/engine/Component.h"

/// The club's busiest tables, and those of the open room.
class TablesManager : public Component, public Published<TablesManager>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *previews MEMBER previews CONSTANT)
    Q_PROPERTY(RowModel *roomTables MEMBER roomTables CONSTANT)
    Q_PROPERTY(LoadState *load MEMBER load CONSTANT)

public:
    explicit TablesManager(QObject *parent = nullptr);

    RowModel *const previews = new RowModel(this);
    RowModel *const roomTables = new RowModel(this);
    /// The load of the previews.
    LoadState *const load = new LoadState(this);

    void loadTables();
    /// Empties the previews, and drops a load that is under way.
    void clearTables();

    void showRoomTables(const QList<Channel> &channels);
    void clearTableScrollView() { roomTables->clear(); }

    void joinTable(const QString &channelId, const QString &channelName);

private:
    void _showPreviews(const QList<Channel> &channels);
    void onEventStatus(const EventData &event);
    TableCell *_shownTable(const QString &channelId) const;
    Task _joiningTable(QString channelId, QString channelName);

    /// The table of each user who is being fetched to be seated. One who leaves meanwhile must not appear after all.
    QHash<QString, QString> _arriving;
    Task _join;
};
