#include "lobby/friends/FriendsManager.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
#include "core/config/Globals.h"
#include "core/events/EventManager.h"
#include "core/net/NetworkAPIManager.h"
#include "core/services/AnalyticsManager.h"
#include "core/util/SortUtils.h"
#include "games/common/hub/GamesController.h"
#include "lobby/common/LogFailure.h"
#include "lobby/common/SayFailure.h"
#include "lobby/links/ShareManager.h"
#include "lobby/shell/UILobbyController.h"
#include "platform/engine/Application.h"
#include "platform/phone/Permissions.h"
#include "platform/providers/FacebookLogin.h"
#include "startup/contacts/ContactsManager.h"

FriendsManager::FriendsManager(QObject *parent)
    : Component(parent)
{
    EventManager *bus = EventManager::instance();
    bus->eventStatus.addListener(this, &FriendsManager::onEventStatus);
    bus->eventRemoveFriend.addListener(this, &FriendsManager::_endFriendship);
    bus->eventBlock.addListener(this, [this](const EventData &event) {
        // The player's own block is announced before the backend has confirmed it.
        if (const QString userId = Parser::getString(event.data, "blockUserId"); !_withdrawn.contains(userId))
            _drop(userId);
    });
    bus->eventInvite.addListener(this, [this](const EventData &event) {
        if (Parser::getString(event.data, "state") == "unfriend")
            _endFriendship(Parser::getString(event.data, "userId"));
    });
    // A contact who is on Zib shows the player's row, which follows what the player does; a row that its list drops,
    // as after an unfriending, leaves its contact to be invited.
    connect(contactsScrollView->rows, &ContactListModel::usersFound, this, [this](const QList<User> &users) {
        contactUsers->show(users);
        _showContactUsers();
    });
    connect(contactUsers->rows, &RowModel::rowsRemoved, this, &FriendsManager::_showContactUsers);
    Application::instance()->onFocus.addListener(this, [this](bool hasFocus) {
        if (hasFocus && std::exchange(_selectedInputField, false))
            Q_EMIT searchFieldDeselected();
    });
    friendScrollView->load->setReload([this] { loadFriends(); });
    suggestedFriendsScrollView->load->setReload([this] { showSuggestedFriends(); });
}

void FriendsManager::loadFriends(const std::function<void()> &onShown)
{
    _fetch([this, onShown] {
        _onFullLoad();
        if (onShown)
            onShown();
    });
}

void FriendsManager::showFriends()
{
    if (friendListLoaded)
        _fetch();
}

void FriendsManager::loadFriendsAfterAcceptInvite()
{
    _fetch([this] { _scheduleRefetch(); });
}

void FriendsManager::showSuggestedFriends()
{
    const auto onUsers = [this](QList<User> users) {
        users.removeIf([this](const User &user) { return isFriend(user.userId); });
        suggestedFriendsScrollView->show(users);
    };
    suggestedFriendsScrollView->load->load<QList<User>>(
        [](auto onLoaded, auto onError) { NetworkAPIManager::getConnectedUsers(onLoaded, onError); }, onUsers);
}

void FriendsManager::clearFriendsList()
{
    _users.clear();
    friendScrollView->clear();
}

bool FriendsManager::isFriend(const QString &userId) const
{
    return !_withdrawn.contains(userId) && std::ranges::count(_users, userId, &User::userId) > 0;
}

void FriendsManager::countUnreadMessage(const QString &userId)
{
    if (User *user = getUserByUserId(userId)) {
        ++user->messages;
        refreshFriends();
    }
}

void FriendsManager::clearUnreadMessages(const QString &userId)
{
    if (User *user = getUserByUserId(userId)) {
        user->messages = 0;
        refreshFriends();
    }
}

void FriendsManager::answerInvite(const QString &userId, bool isAccept, const Callback<> &onGone)
{
    const auto onAnswered = [this, userId, isAccept] {
        if (!isAccept)
            return;
        showFriends();
        GamesController::instance()->hideAddFriendButtonAfterUserInvite(userId);
    };
    const auto onError = [this, onGone](const QString &error) {
        if (error == "no such invitation" && onGone)
            onGone();
        else
            sayFailure(this, "[FriendsManager] setInvite error:", tr("That request can’t be answered."))(error);
    };
    NetworkAPIManager::setInvite({{"invitingUserId", userId}, {"isAcceptInvite", isAccept}}, {this, onAnswered},
                                 {this, onError});
}

void FriendsManager::removeFriend(const QString &userId)
{
    const auto [onSuccess, onError] = _withdraw(userId, tr("You can’t remove this friend."), [userId] {
        EventManager::instance()->eventRemoveFriend.raise(userId);
    });
    NetworkAPIManager::removeFriend({{"friendUserId", userId}}, onSuccess, onError);
}

void FriendsManager::blockUser(const QString &userId)
{
    const auto [onSuccess, onError] = _withdraw(userId, tr("You can’t block this player."));
    EventManager::instance()->eventBlock.raise(EventData::local({{"blockUserId", userId}}));
    NetworkAPIManager::addBlock(userId, onSuccess, onError);
}

void FriendsManager::searchUsers(const QString &text)
{
    if (text == searchText())
        return;
    setSearchText(text);
    searchResults->search(text);
    setIsAddTeamZibShown(false);
    // Not loadFriends(): closing the panel empties the field too, and the reply would open the panel again.
    if (!isSearching())
        _fetch([this] { _onFullLoad(); });
}

void FriendsManager::onTapShowContacts()
{
    enableContactsButton(false);
    if (!Permissions::instance()->isGranted(Permission::Contacts))
        Permissions::instance()->request(Permission::Contacts);

    setIsContactsUnreadable(false);
    const auto onContacts = [this](const QList<Contact> &contacts) {
        setIsContactsTitleShown(true);
        contactsScrollView->initContacts(contacts, false);
    };
    const auto onError = [this](const QString &error) {
        qInfo().noquote() << "[FriendsManager] loadContacts error:" << error;
        enableContactsButton(true);
        setIsContactsUnreadable(true);
    };
    // After a refusal the address book never answers.
    if (AddressBook::instance()->status() == AddressBook::Status::Denied)
        onError("denied");
    else
        ContactsManager::instance()->getContacts({this, onContacts}, {this, onError});
}

void FriendsManager::showContacts()
{
    contactsScrollView->initContacts(ContactsManager::instance()->contacts, true);
}

void FriendsManager::shareLink()
{
    ShareManager::instance()->shareLink();
}

bool FriendsManager::hasFacebook() const
{
    return FacebookLogin::instance()->isInitialized();
}

void FriendsManager::onTapAddFacebookFriends()
{
    AuthenticationManager::instance()->onTapInviteFacebookFriend();
}

void FriendsManager::showRequested(const QString &userId)
{
    suggestedFriendsScrollView->showRequested(userId);
    searchResults->showRequested(userId);
}

void FriendsManager::onTapInviteTeamZib()
{
    setIsTeamZibInvited(true);
    _inviteTeamMember(0);
    AnalyticsManager::tapButton("onTapInviteTeamZib");
}

void FriendsManager::_fetch(std::function<void()> onShown)
{
    const auto onUsers = [this, onShown, fetch = ++_newestFetch](const QList<User> &users) {
        if (fetch > _shownFetch) {
            _shownFetch = fetch;
            _users = users;
            refreshFriends();
        }
        if (onShown)
            onShown();
    };
    const auto onError = [this](const QString &error) {
        qInfo().noquote() << "[FriendsManager] getFriends error:" << error;
        if (friendScrollView->load->phase() == LoadState::Loading)
            friendScrollView->load->setPhase(LoadState::Failed);
    };
    if (friendScrollView->load->phase() == LoadState::Failed)
        friendScrollView->load->setPhase(LoadState::Loading);
    NetworkAPIManager::getFriends({this, onUsers}, {this, onError});
}

void FriendsManager::_onFullLoad()
{
    friendListLoaded = true;
    EventManager::instance()->eventLoadedFriendList.raise(true);
    _scheduleRefetch();
}

void FriendsManager::_scheduleRefetch()
{
    if (!std::exchange(Globals::isFriendListRefreshed, true))
        invoke(&FriendsManager::showFriends, Config::DELAY_REFRESH_FRIENDS_LIST);
}

void FriendsManager::refreshFriends()
{
    _users = SortUtils::GetUsersByIsOnline(std::move(_users));
    QList<User> shown = _users;
    shown.removeIf([this](const User &user) { return _withdrawn.contains(user.userId); });
    friendScrollView->initFriends(shown);
    // Whoever has become a friend is no longer someone the player may know.
    for (const User &user : std::as_const(shown))
        suggestedFriendsScrollView->remove(user.userId);
    setIsAddTeamZibShown(false);
}

void FriendsManager::onEventStatus(const EventData &event)
{
    const StatusNotice notice(event);
    if (User *user = getUserByUserId(notice.userId)) {
        user->channelId = notice.channelId;
        user->isOnline = notice.isOnline;
        user->hasFocus = notice.hasFocus;
        refreshFriends();
    }
}

void FriendsManager::_endFriendship(const QString &userId)
{
    _drop(userId);
    // A friend no more, in the call as anywhere: their tile offers friendship as the other strangers' do.
    GamesController::instance()->showAddFriendButtonAfterFriendshipEnds(userId);
}

void FriendsManager::_drop(const QString &userId)
{
    if (_users.removeIf([&](const User &user) { return user.userId == userId; }) > 0)
        refreshFriends();
}

std::pair<Callback<bool>, Callback<QString>> FriendsManager::_withdraw(const QString &userId, const QString &refusal,
                                                                       std::function<void()> onDone)
{
    _withdrawn.insert(userId);
    refreshFriends();
    const auto confirm = [this, userId, onDone] {
        _shownFetch = _newestFetch; // A list that was asked for earlier may still have this friend.
        _drop(userId);
        _withdrawn.remove(userId);
        if (onDone)
            onDone();
    };
    const auto restore = [this, userId] {
        _withdrawn.remove(userId);
        refreshFriends();
    };
    return {{this, confirm}, sayFailure(this, "[FriendsManager] the friend stays:", refusal, restore)};
}

void FriendsManager::_showContactUsers()
{
    contactsScrollView->rows->setUserRows(contactUsers->rows->cells<QObject>());
}

void FriendsManager::_inviteTeamMember(int index)
{
    if (index >= Config::USERIDS_TEAM_ZIB.size())
        return;
    const auto onError = [this](const QString &error) {
        qInfo().noquote() << "[FriendsManager] onTapInviteTeamZib error:" << error;
        setIsTeamZibInvited(false);
    };
    NetworkAPIManager::inviteFriend({{"invitedUserId", Config::USERIDS_TEAM_ZIB[index]}},
                                    {this, [this, index] { _inviteTeamMember(index + 1); }}, {this, onError});
}

User *FriendsManager::getUserByUserId(const QString &userId)
{
    const auto found = std::ranges::find(_users, userId, &User::userId);
    return found == _users.end() ? nullptr : &*found;
}
