#pragma once

#include "core/net/LoadState.h"
#include "core/net/UnreachableRetry.h"
#include "core/records/ChannelFilter.h"
#include "core/records/Room.h"
#include "lobby/common/RowModel.h"
#include "platform/engine/Component.h"

/// Finds the player's club, lists its rooms, opens one of them, and lets a player without a club enter a code.
class RoomsManager : public Component, public Published<RoomsManager>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RowModel *rooms MEMBER rooms CONSTANT)
    Q_PROPERTY(LoadState *roomsLoad MEMBER roomsLoad CONSTANT)
    Q_PROPERTY(LoadState *roomLoad MEMBER roomLoad CONSTANT)

    /// The club's name, or the open room's.
    ZIB_PROPERTY(QString, title, updateRoomTitleText)
    ZIB_PROPERTY(bool, isCheckingCode, setIsCheckingCode, false)
    ZIB_PROPERTY(bool, isCodeInvalid, setIsCodeInvalid, false)
    /// The code could not be checked: the backend can't be reached, and it is tried again.
    ZIB_PROPERTY(bool, isCodeUnreachable, setIsCodeUnreachable, false)

public:
    explicit RoomsManager(QObject *parent = nullptr);

    RowModel *const rooms = new RowModel(this);
    LoadState *const roomsLoad = new LoadState(this);
    /// The load of the open room's tables.
    LoadState *const roomLoad = new LoadState(this);

    /// A request's body that names the player's club under this key; empty without a club.
    static Json clubScope(const char *key);
    /// The code of the player's club, which scopes rooms, tables, events and games; empty without a club.
    const QString &clubFilter() const { return _clubFilter; }
    /// The club's first load listed rooms, so their tables' seats are followed.
    bool hasRooms() const { return _hasRooms; }
    /// The account has gone: the next one starts with no club and no room open.
    void forgetAccount();

    void init();
    void loadRooms();
    /// Empties the list, and drops a reload that is under way.
    void clearRooms();
    void loadRoom(const QString &roomId);
    /// The room last opened in the club's menu, whose tables a reload fetches again.
    const QString &roomId() const { return _roomId; }
    void closeRoom();
    void updateCollegeRoomTitleText() { updateRoomTitleText(_channelFilterName); }

    void subscribeChannelEvents(const QList<Channel> &channels);
    void unsubscribeChannelEvents();

    Q_INVOKABLE void onTapEnterCodeInputField(const QString &code);

private:
    void showRooms(const ChannelFilter &club);
    void _loadFirstRooms();
    void _onFirstRooms(const QList<Room> &list);
    void renderRooms(const QList<Room> &list);

    QString _clubFilter;
    QString _roomId;
    QString _channelFilterName;
    bool _areFirstRoomsShown = false;
    /// The player's club has come from the backend, so a reload of the rooms need not ask for it again.
    bool _isClubKnown = false;
    bool _hasRooms = false;
    UnreachableRetry _codeRetry{this, [this](bool isShown) { setIsCodeUnreachable(isShown); }};
};
