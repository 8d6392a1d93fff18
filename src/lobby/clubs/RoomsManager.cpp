#include "lobby/clubs/RoomsManager.h"

#include "lobby/friends/FriendsManager.h"

#include "core/config/Globals.h"
#include "core/net/NetworkAPIManager.h"
#include "lobby/clubs/RoomCell.h"
#include "lobby/clubs/TablesManager.h"
#include "lobby/clubs/UICollegeMenuController.h"
#include "lobby/common/LogFailure.h"
#include "lobby/shell/UILobbyController.h"
#include "platform/engine/Application.h"
#include "room/QuilloRoom.h"

RoomsManager::RoomsManager(QObject *parent)
    : Component(parent)
{
    Application::instance()->onQuit.addListener(this, &RoomsManager::unsubscribeChannelEvents);
    roomsLoad->setReload([this] { loadRooms(); });
    roomLoad->setReload([this] {
        if (UICollegeMenuController::instance()->isRoomOpen())
            loadRoom(Globals::localRoomId);
    });
}

Json RoomsManager::clubScope(const char *key)
{
    return Globals::clubFilter.isEmpty() ? Json::object() : Json{{key, Globals::clubFilter}};
}

void RoomsManager::init()
{
    const auto onClubs = [this](const QList<ChannelFilter> &clubs) { showRooms(clubs.value(0)); };
    const auto onError = [this] {
        qInfo() << "[RoomsManager] init error";
        setIsCheckingCode(false);
    };
    NetworkAPIManager::getChannelFiltersByUserId({this, onClubs}, {this, onError});
}

void RoomsManager::showRooms(const ChannelFilter &club)
{
    Globals::clubFilter = club.channelFilter;
    _channelFilterName = club.channelFilterName;
    NetworkAPIManager::getRooms(clubScope("roomFilter"), {this, &RoomsManager::_onFirstRooms},
                                logFailure(this, "[RoomsManager] loadRooms Error:"));
    setIsCheckingCode(false);
}

void RoomsManager::_onFirstRooms(const QList<Room> &list)
{
    UICollegeMenuController *menu = UICollegeMenuController::instance();
    Globals::isShowRooms = !list.isEmpty();
    QuilloRoom::instance()->hideLoadingSplash(2);
    if (list.isEmpty())
        return menu->showGeneralPublicUIButtons();

    menu->showRoomsUIButtons();
    menu->loadChatEventPromo();
    if (_channelFilterName.isEmpty())
        _channelFilterName = list.first().roomFilterName;
    updateCollegeRoomTitleText();
    menu->initializeRoomsAndTables();
    renderRooms(list);
}

void RoomsManager::loadRooms()
{
    roomsLoad->setPhase(LoadState::Loading);
    const auto onRooms = [this](const QList<Room> &list) {
        roomsLoad->setPhase(LoadState::Loaded);
        if (!list.isEmpty())
            renderRooms(list);
    };
    const auto onError = [this](const QString &error) {
        qInfo().noquote() << "[RoomsManager] loadRooms Error:" << error;
        roomsLoad->setPhase(LoadState::Failed);
    };
    QObject *owner = _roomsReply.renew();
    NetworkAPIManager::getRooms(clubScope("roomFilter"), {owner, onRooms}, {owner, onError});
}

void RoomsManager::renderRooms(const QList<Room> &list)
{
    // With the panel closed, nothing would ever bring the toolbar back.
    if (UILobbyController::instance()->isFriendsListOpen())
        UILobbyController::instance()->hideToolbar();

    QList<QObject *> cells;
    for (const Room &room : list)
        cells.append(new RoomCell(room));
    rooms->setRows(cells);
    roomsLoad->setPhase(LoadState::Loaded);
    TablesManager::instance()->loadTables();
}

void RoomsManager::clearRooms()
{
    _roomsReply.cancel();
    rooms->clear();
    roomsLoad->setPhase(LoadState::Loaded);
}

void RoomsManager::loadRoom(const QString &roomId)
{
    roomLoad->setPhase(LoadState::Loading);
    Globals::localRoomId = roomId;
    const auto onRoom = [this](const Room &room) {
        TablesManager::instance()->showRoomTables(room.channels);
        clearRooms();
        TablesManager::instance()->clearTables();
        subscribeChannelEvents(room.channels);
        roomLoad->setPhase(LoadState::Loaded);
    };
    const auto onError = [this](const QString &error) {
        qInfo().noquote() << "[RoomsManager] getRoom Error:" << error;
        roomLoad->setPhase(LoadState::Failed);
    };
    QObject *owner = _roomReply.renew();
    NetworkAPIManager::getRoom({{"roomId", roomId}}, {owner, onRoom}, {owner, onError});
}

void RoomsManager::closeRoom()
{
    _roomReply.cancel();
    roomLoad->setPhase(LoadState::Loaded);
    TablesManager::instance()->clearTableScrollView();
}

void RoomsManager::subscribeChannelEvents(const QList<Channel> &channels)
{
    QStringList ids;
    for (const Channel &channel : channels)
        ids.append(channel.channelId);
    if (!ids.isEmpty()) {
        NetworkAPIManager::subscribeChannelEvents(ids.join(','), {},
                                                  logFailure(this, "[RoomsManager] subscribeChannelEvents error"));
    }
}

void RoomsManager::unsubscribeChannelEvents()
{
    if (Globals::isUserSession())
        NetworkAPIManager::unsubscribeChannelEvents({},
                                                    logFailure(this, "[RoomsManager] unsubscribeChannelEvents error"));
}

void RoomsManager::onTapEnterCodeInputField(const QString &code)
{
    if (isCheckingCode())
        return;
    setIsCodeInvalid(false);
    setIsCheckingCode(true);

    ChannelFilter club;
    club.channelFilter = code.toLower();
    const auto onJoined = [this, club] {
        _codeRetry.stop();
        Globals::clubFilter = club.channelFilter;
        init();
        // The club's members are people whom the player may know.
        FriendsManager::instance()->showSuggestedFriends();
    };
    const auto onRefused = [this, code](const QString &error) {
        setIsCheckingCode(false);
        if (!_codeRetry.retry(error, [this, code] { onTapEnterCodeInputField(code); }))
            setIsCodeInvalid(true);
    };
    NetworkAPIManager::addChannelFilterUser(club, {this, onJoined}, {this, onRefused});
}
