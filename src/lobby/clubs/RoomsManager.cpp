/*
 * Asks the backend for the player's clubs, takes the first, and loads its rooms. That first load
 * decides whether the panel offers the code entry or the tabs; later loads only refresh the list.
 * Opening a room replaces the club's lists by that room's tables and follows their seats. A code
 * that is accepted joins its club and runs the whole sequence again from the start.
 */
#include "lobby/clubs/RoomsManager.h"

#include "core/auth/AuthenticationManager.h"
#include "core/events/EventManager.h"
#include "lobby/friends/FriendsManager.h"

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
    // A club joined on another of the player's devices opens here as it opened there.
    EventManager::instance()->eventClub.addListener(this, [this](const EventData &) {
        if (AuthenticationManager::isUserSession())
            init();
    });
    // Until the club's first rooms have come, a reload is that first load again.
    roomsLoad->setReload([this] {
        if (!_isClubKnown)
            init();
        else
            _areFirstRoomsShown ? loadRooms() : _loadFirstRooms();
    });
    // The id outlives the room's closing, so the menu is asked whether a room is still open before
    // it is fetched again.
    roomLoad->setReload([this] {
        if (UICollegeMenuController::instance()->isRoomOpen())
            loadRoom(_roomId);
    });
}

// For the key "roomFilter" and the club "abc" this gives {"roomFilter": "abc"}.
Json RoomsManager::clubScope(const char *key)
{
    const QString &club = instance()->clubFilter();
    return club.isEmpty() ? Json::object() : Json{{key, club}};
}

void RoomsManager::init()
{
    // The rooms follow the player's club: its failure is theirs, and is loaded again as they are.
    const auto onClubs = [this](const QList<ChannelFilter> &clubs) {
        _isClubKnown = true;
        // A player without a club yields an empty list, and value(0) then hands on a default club
        // instead of failing.
        showRooms(clubs.value(0));
    };
    roomsLoad->load<QList<ChannelFilter>>(
        [](auto onLoaded, auto onError) { NetworkAPIManager::getChannelFiltersByUserId(onLoaded, onError); }, onClubs);
}

void RoomsManager::showRooms(const ChannelFilter &club)
{
    _clubFilter = club.channelFilter;
    _channelFilterName = club.channelFilterName;
    _isClubKnown = true;
    // A new club needs its first load again, since only that one sets the top bar and the title. A
    // reload after a failure therefore repeats it, too.
    _areFirstRoomsShown = false;
    _loadFirstRooms();
    // The check of a code ends here, when the club has come, and not yet when the backend accepts
    // the code.
    setIsCheckingCode(false);
}

void RoomsManager::_loadFirstRooms()
{
    roomsLoad->load<QList<Room>>(
        [](auto onRooms, auto onError) { NetworkAPIManager::getRooms(clubScope("roomFilter"), onRooms, onError); },
        [this](const QList<Room> &list) { _onFirstRooms(list); });
}

void RoomsManager::_onFirstRooms(const QList<Room> &list)
{
    _areFirstRoomsShown = true;
    UICollegeMenuController *menu = UICollegeMenuController::instance();
    // This must be set before the rooms are rendered: rendering loads the tables, and their reply
    // reads it to decide whether to subscribe. Later loads of the rooms leave it as it is.
    _hasRooms = !list.isEmpty();
    // The splash goes before the empty list returns, so a player without rooms gets past it as
    // well.
    QuilloRoom::instance()->hideLoadingSplash(2);
    if (list.isEmpty())
        return menu->showGeneralPublicUIButtons();

    menu->showRoomsUIButtons();
    menu->loadChatEventPromo();
    // A club that came without a name takes it from its first room, in time for the title below.
    if (_channelFilterName.isEmpty())
        _channelFilterName = list.first().roomFilterName;
    updateCollegeRoomTitleText();
    menu->initializeRoomsAndTables();
    renderRooms(list);
}

void RoomsManager::loadRooms()
{
    roomsLoad->load<QList<Room>>(
        [](auto onRooms, auto onError) { NetworkAPIManager::getRooms(clubScope("roomFilter"), onRooms, onError); },
        [this](const QList<Room> &list) {
            // An empty reply leaves the rows that are shown, and does not load the tables again.
            if (!list.isEmpty())
                renderRooms(list);
        });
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
    TablesManager::instance()->loadTables();
}

void RoomsManager::clearRooms()
{
    rooms->clear();
    roomsLoad->settle();
}

void RoomsManager::loadRoom(const QString &roomId)
{
    // The id is kept before the reply comes, so a failed load can be repeated with it.
    _roomId = roomId;
    // The club's rooms and previews stay until the room has come. Its tables are filled in first,
    // and then both lists are emptied and the load of the previews is dropped.
    const auto onRoom = [this](const Room &room) {
        TablesManager::instance()->showRoomTables(room.channels);
        clearRooms();
        TablesManager::instance()->clearTables();
        subscribeChannelEvents(room.channels);
    };
    roomLoad->load<Room>(
        [roomId](auto onLoaded, auto onError) {
            NetworkAPIManager::getRoom({{"roomId", roomId}}, onLoaded, onError);
        },
        onRoom);
}

void RoomsManager::closeRoom()
{
    // A reply that came after the room was closed would fill its tables again and empty the club's
    // lists.
    roomLoad->settle();
    TablesManager::instance()->clearTableScrollView();
}

void RoomsManager::subscribeChannelEvents(const QList<Channel> &channels)
{
    QStringList ids;
    for (const Channel &channel : channels)
        ids.append(channel.channelId);
    // Tables "a" and "b" are sent as "a,b"; a room without tables sends no request.
    if (!ids.isEmpty()) {
        NetworkAPIManager::subscribeChannelEvents(ids.join(','), {},
                                                  logFailure(this, "[RoomsManager] subscribeChannelEvents error"));
    }
}

void RoomsManager::unsubscribeChannelEvents()
{
    if (AuthenticationManager::isUserSession())
        NetworkAPIManager::unsubscribeChannelEvents({},
                                                    logFailure(this, "[RoomsManager] unsubscribeChannelEvents error"));
}

void RoomsManager::onTapEnterCodeInputField(const QString &code)
{
    // One code is checked at a time, and a further tap is ignored meanwhile.
    if (isCheckingCode())
        return;
    setIsCodeInvalid(false);
    setIsCheckingCode(true);

    ChannelFilter club;
    // The club's code goes out in lower case, so "AbC" joins "abc".
    club.channelFilter = code.toLower();
    const auto onJoined = [this, club] {
        _codeRetry.stop();
        // The new club scopes requests at once, until the reply to init names the club again.
        _clubFilter = club.channelFilter;
        init();
        // The club's members are people whom the player may know.
        FriendsManager::instance()->showSuggestedFriends();
    };
    const auto onRefused = [this, code](const QString &error) {
        // This has to come before the retry, which calls this method again and would be turned
        // away while a check is on. The code counts as invalid only if the retry does not take the
        // error on.
        setIsCheckingCode(false);
        if (!_codeRetry.retry(error, [this, code] { onTapEnterCodeInputField(code); }))
            setIsCodeInvalid(true);
    };
    NetworkAPIManager::addChannelFilterUser(club, {this, onJoined}, {this, onRefused});
}

void RoomsManager::forgetAccount()
{
    _clubFilter.clear();
    _roomId.clear();
    _hasRooms = false;
}
