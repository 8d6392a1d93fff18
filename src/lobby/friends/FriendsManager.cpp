/*
 * Keeps the panel's list of friends in step with the backend, the event bus and the player's taps.
 * Loads of friends go through `_fetch`, which fills `_users`; presence, unread counts and ended
 * friendships edit `_users` in place, and `refreshFriends` then sorts it and shows the rows.
 * Removing or blocking a friend runs through `_withdraw`: the id enters `_withdrawn` and the row
 * vanishes at once, while the entry stays in `_users` until the call succeeds or fails.
 * Suggestions, search results and contacts have lists of their own.
 */
#include "lobby/friends/FriendsManager.h"

#include "core/auth/AuthenticationManager.h"
#include "core/config/Config.h"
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
    // The rows follow by themselves; the list that builds them again must not bring the old name back.
    bus->eventPerson.addListener(this, [this](const EventData &event) { PersonChange(event).applyTo(_users); });
    bus->eventBlock.addListener(this, [this](const EventData &event) {
        // The player's own block is announced before the backend has taken it, and again if it has not.
        const QString userId = Parser::getString(event.data, "blockUserId");
        // While the id is in `_withdrawn`, the friend must stay in `_users` for a possible return.
        // "undone" arrives after the id has left that set, so it needs its own test.
        if (!_withdrawn.contains(userId) && Parser::getString(event.data, "state") != "undone")
            _drop(userId);
    });
    bus->eventInvite.addListener(this, [this](const EventData &event) {
        if (Parser::getString(event.data, "state") == "unfriend")
            _endFriendship(Parser::getString(event.data, "userId"));
    });
    // A contact who is on Zib shows the player's row, which follows what the player does; a row that its list drops
    // leaves its contact to be invited.
    connect(contactsScrollView->rows, &ContactListModel::usersFound, this, [this](const QList<User> &users) {
        contactUsers->show(users);
        _showContactUsers();
    });
    connect(contactUsers->rows, &RowModel::rowsRemoved, this, &FriendsManager::_showContactUsers);
    Application::instance()->onFocus.addListener(this, [this](bool hasFocus) {
        // The exchange clears the flag, so a tap on the field leads to one signal, when focus next
        // comes back.
        if (hasFocus && std::exchange(_selectedInputField, false))
            Q_EMIT searchFieldDeselected();
    });
    friendScrollView->load->setReload([this] { _fetch(); });
    suggestedFriendsScrollView->load->setReload([this] { showSuggestedFriends(); });
}

void FriendsManager::loadFriends(const std::function<void()> &onShown)
{
    // `_onFullLoad` goes first, so `friendListLoaded` is already true when `onShown` runs.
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
        // Filters by the friends known when the reply comes; `refreshFriends` takes out those who
        // turn up later. A withdrawn friend passes as a stranger here, until a refusal makes them
        // a friend again.
        users.removeIf([this](const User &user) { return isFriend(user.userId); });
        suggestedFriendsScrollView->show(users);
    };
    suggestedFriendsScrollView->load->load<QList<User>>(
        [](auto onLoaded, auto onError) { NetworkAPIManager::getConnectedUsers(onLoaded, onError); }, onUsers);
}

void FriendsManager::clearFriendsList()
{
    _users.clear();
    // Callbacks still waiting belong to the list that goes, and must not run after some later
    // load.
    _onShown.clear();
    friendScrollView->clear();
    friendScrollView->load->reset();
}

bool FriendsManager::isFriend(const QString &userId) const
{
    // A withdrawn friend is still in `_users`, so being in that list is not enough.
    return !_withdrawn.contains(userId) && std::ranges::count(_users, userId, &User::userId) > 0;
}

void FriendsManager::countUnreadMessage(const QString &userId)
{
    if (User *user = getUserByUserId(userId)) {
        ++user->messages;
        // `user` points into `_users`, which this call sorts and replaces, so it must not be used
        // afterwards.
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

void FriendsManager::answerInvite(const QString &userId, bool isAccept, const Answer &answer)
{
    // The reply comes after this method has returned, so both callbacks hold copies of what they
    // need from `answer`.
    const auto onAnswered = [this, userId, isAccept, done = answer.done] {
        if (done)
            done();
        // A refusal adds no friend, so only a yes reloads the list and hides the add-friend
        // button.
        if (!isAccept)
            return;
        showFriends();
        GamesController::instance()->hideAddFriendButtonAfterUserInvite(userId);
    };
    const auto onError = [this, answer](const QString &error) {
        // Matches the backend's exact text. Without a `gone` callback this error is handled as any
        // other: undone and told to the player.
        if (error == "no such invitation" && answer.gone)
            answer.gone();
        else
            sayFailure(this, "[FriendsManager] setInvite error:", tr("That request can’t be answered."),
                       answer.undo)(error);
    };
    NetworkAPIManager::setInvite({{"invitingUserId", userId}, {"isAcceptInvite", isAccept}}, {this, onAnswered},
                                 {this, onError});
}

void FriendsManager::removeFriend(const QString &userId)
{
    // The event is raised only once the backend has agreed. It leads to `_endFriendship`, whose
    // `_drop` then finds nothing left to remove, but which still brings back the add-friend
    // button.
    const auto [onSuccess, onError] = _withdraw(userId, tr("You can’t remove this friend."), [userId] {
        EventManager::instance()->eventRemoveFriend.raise(userId);
    });
    NetworkAPIManager::removeFriend({{"friendUserId", userId}}, onSuccess, onError);
}

void FriendsManager::blockUser(const QString &userId)
{
    // Every list takes the player out at once: "asked", then "taken" or "undone".
    const auto tell = [userId](const char *state) {
        EventManager::instance()->eventBlock.raise(EventData::local({{"blockUserId", userId}, {"state", state}}));
    };
    const auto [onSuccess, onError] = _withdraw(
        userId, tr("You can’t block this player."), [tell] { tell("taken"); }, [tell] { tell("undone"); });
    // Must follow `_withdraw`: the block listener in the constructor spares a friend only if the
    // id is in `_withdrawn`. Raised sooner, this would drop the friend from `_users`, and a
    // refusal would have no row to restore.
    tell("asked");
    NetworkAPIManager::addBlock(userId, onSuccess, onError);
}

void FriendsManager::searchUsers(const QString &text)
{
    // Without this, clearing a field that is already empty would load the friends again.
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

void FriendsManager::showRequested(const QString &userId, bool isRequested)
{
    suggestedFriendsScrollView->showRequested(userId, isRequested);
    searchResults->showRequested(userId, isRequested);
}

void FriendsManager::onTapInviteTeamZib()
{
    setIsTeamZibInvited(true);
    _inviteTeamMember(0);
    AnalyticsManager::tapButton("onTapInviteTeamZib");
}

void FriendsManager::_fetch(std::function<void()> onShown)
{
    // What waits for a load that failed, or that a newer one replaced, follows the newest one.
    if (onShown)
        _onShown.append(std::move(onShown));
    const auto onUsers = [this](const QList<User> &users) {
        // The backend's list is taken whole, withdrawn friends included; `refreshFriends` hides
        // those.
        _users = users;
        refreshFriends();
        // The list is emptied before the callbacks run, so one that calls `_fetch` queues for the
        // next load instead of changing the list being walked.
        for (const auto &shown : std::exchange(_onShown, {}))
            shown();
    };
    friendScrollView->load->load<QList<User>>(
        [](auto onLoaded, auto onError) { NetworkAPIManager::getFriends(onLoaded, onError); }, onUsers);
}

void FriendsManager::_onFullLoad()
{
    // Set before the event is raised, so that a listener calling `showFriends` is not turned away.
    friendListLoaded = true;
    EventManager::instance()->eventLoadedFriendList.raise(true);
    _scheduleRefetch();
}

void FriendsManager::_scheduleRefetch()
{
    if (!std::exchange(_isRefetchScheduled, true))
        invoke(&FriendsManager::showFriends, Config::DELAY_REFRESH_FRIENDS_LIST);
}

void FriendsManager::refreshFriends()
{
    _users = SortUtils::GetUsersByIsOnline(std::move(_users));
    // Only this copy loses the withdrawn friends. Those in `_users` go on receiving presence and
    // unread counts, and come back up to date if the call fails.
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
    // Null when the notice names no user, as for the player's own moves, or names somebody who is
    // no friend.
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
    // Dropping an id twice is harmless: the second time nothing is removed and the rows are left
    // alone.
    if (_users.removeIf([&](const User &user) { return user.userId == userId; }) > 0)
        refreshFriends();
}

std::pair<Callback<bool>, Callback<QString>> FriendsManager::_withdraw(const QString &userId, const QString &refusal,
                                                                       std::function<void()> onDone,
                                                                       std::function<void()> onUndone)
{
    // The id must be in the set before the refresh, which hides rows by it.
    _withdrawn.insert(userId);
    refreshFriends();
    const auto confirm = [this, userId, onDone] {
        // A list that was asked for earlier may still have this friend.
        if (friendScrollView->load->phase() == LoadState::Loading)
            _fetch();
        _drop(userId);
        _withdrawn.remove(userId);
        // Comes last, so that whoever hears of the removal or block finds `isFriend` already
        // false.
        if (onDone)
            onDone();
    };
    const auto restore = [this, userId, onUndone] {
        // The entry never left `_users` on this account, so lifting the mark and refreshing shows
        // the row again without a load.
        _withdrawn.remove(userId);
        refreshFriends();
        if (onUndone)
            onUndone();
    };
    return {{this, confirm}, sayFailure(this, "[FriendsManager] the friend stays:", refusal, restore)};
}

void FriendsManager::_showContactUsers()
{
    contactsScrollView->rows->setUserRows(contactUsers->rows->cells<QObject>());
}

// Sends one request at a time, each after the former succeeded. With two ids it runs for 0 and 1,
// and the call with 2 ends the chain; an empty list ends it at once. A failure stops it and clears
// `isTeamZibInvited`, though earlier requests stay sent, and another tap starts again from the
// first id.
void FriendsManager::_inviteTeamMember(int index)
{
    if (index >= Config::deployment().USERIDS_TEAM_ZIB.size())
        return;
    NetworkAPIManager::inviteFriend(
        {{"invitedUserId", Config::deployment().USERIDS_TEAM_ZIB[index]}},
        {this, [this, index] { _inviteTeamMember(index + 1); }},
        sayFailure(this, "[FriendsManager] onTapInviteTeamZib error:", tr("You can’t ask this player to be friends."),
                   [this] { setIsTeamZibInvited(false); }));
}

// Finds withdrawn friends too. The pointer holds only until `_users` next changes.
User *FriendsManager::getUserByUserId(const QString &userId)
{
    const auto found = std::ranges::find(_users, userId, &User::userId);
    return found == _users.end() ? nullptr : &*found;
}
