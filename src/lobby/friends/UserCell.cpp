/*
 * Holds the state of one user row and derives from it what the row shows and which button it
 * offers. Taps, bus events and calls from the list change `_user`, `_merged`, `_request` and
 * `_isHere`; `changed()` then has the getters read again. Asking, answering and unblocking show
 * their outcome before the backend replies, and a failure takes it back. A row does not leave its
 * list by itself: it emits `withdrawn()`, `disposed()` or `restored()`, and the list acts on them.
 */
#include "lobby/friends/UserCell.h"

#include "core/auth/AuthenticationManager.h"
#include "core/events/EventManager.h"
#include "core/net/ChannelHost.h"
#include "core/net/NetworkAPIManager.h"
#include "core/net/SocketConnection.h"
#include "core/services/AnalyticsManager.h"
#include "core/services/UIWarningController.h"
#include "games/common/hub/GamesController.h"
#include "lobby/clubs/UICollegeMenuController.h"
#include "lobby/common/SayFailure.h"
#include "lobby/friends/FriendsManager.h"
#include "lobby/shell/UILobbyController.h"
#include "platform/phone/Haptics.h"
#include "room/QuilloRoom.h"

#include <numeric>

// A row may be gone before a reply comes, so what must happen anyway belongs to the lobby or the friends manager.

UserCell::UserCell(Mode mode)
    : _mode(mode)
{
    // A socket is lost or found again as the warning comes or goes.
    if (auto *watchdog = UIWarningController::instance())
        connect(watchdog, &UIWarningController::internetWarningChanged, this, &UserCell::changed);
}

// Without a socket object the user's own flag decides alone.
bool UserCell::_isOnline() const
{
    // Presence is the socket's word: while the socket is lost, no row claims that a friend can be joined.
    const auto *socket = SocketConnection::instance();
    return _user.isOnline && !(socket && socket->isLost());
}

// The list calls this again on a cell it reuses, so `_request` outlives a reload: a user not
// marked as invited leaves Pending as it was.
void UserCell::init(const User &user, const QList<User> &merged)
{
    _user = user;
    _merged = merged;
    // `_isIn()` reads `_user.channelId`, so the new user must be in place first.
    _isHere = _isIn(currentChannelId());
    // The backend knows of a request sent from another device, or before the list was last shown.
    if (user.isInvited && _request == Add)
        _request = Pending;
    Q_EMIT changed();
}

void UserCell::follow(const PersonChange &change)
{
    // Kept in a variable so that both calls run: joined by `||` with this one first, a change to
    // the row's own user would skip the merged ones.
    const bool isOwnChanged = change.applyTo(_user);
    if (change.applyTo(_merged) || isOwnChanged)
        Q_EMIT changed();
}

QString UserCell::fullName() const
{
    QStringList names{_user.name.simplified()};
    for (const User &user : _merged)
        names.append(user.name.simplified());
    // A blank name would leave an empty line: "Ann", "" and "Bo" give two lines, not three.
    names.removeAll(QString());
    return names.join('\n');
}

QString UserCell::username() const
{
    return _mode == Mode::Friend ? QString() : _user.username;
}

QString UserCell::isOnlineText() const
{
    // A search row stays silent about presence until a status event has named its user. A row with
    // merged friends shows no text in any mode.
    const bool showsPresence = _mode == Mode::Friend || (_mode == Mode::Search && _hasHeardStatus);
    return showsPresence && _isOnline() && _merged.isEmpty() ? tr("Online") : QString();
}

int UserCell::messages() const
{
    if (_mode == Mode::Search)
        return 0;
    // The sum starts from the row's own user: 2 unread there and 1 and 3 in the merged ones give
    // 6.
    return std::accumulate(_merged.begin(), _merged.end(), _user.messages,
                           [](int sum, const User &user) { return sum + user.messages; });
}

QVariantList UserCell::members() const
{
    // A row of one user gives an empty list, not a list of one. Otherwise the row's own user comes
    // first.
    if (_merged.isEmpty())
        return {};
    QVariantList members;
    for (const User &user : QList{_user} + _merged)
        members.append(
            QVariantMap{{"userId", user.userId}, {"name", user.name.simplified()}, {"messages", user.messages}});
    return members;
}

int UserCell::rowHeight() const
{
    // Indexed by the number of merged friends, so a row of one and a row of two are both 100 high.
    // Past the table the height is computed: 5 merged friends give 40 * 5 + 20 = 220.
    static constexpr int heights[] = {100, 100, 120, 160, 180};
    const int merged = int(_merged.size());
    return merged < std::ssize(heights) ? heights[merged] : 40 * merged + 20;
}

// The order of the checks decides. A request to answer comes before anything about friendship, and
// presence counts only for friends outside the suggestions. An accepted request sets `_request`
// but not `_user.isFriend`, so a row whose user was no friend shows Added, not Join or Wave, until
// `init()` brings a newer user.
UserCell::Offer UserCell::offer() const
{
    if (_mode == Mode::Blocked)
        return Unblock;
    if (_isInvite() && _request != Added)
        return Answer;
    if (!_user.isFriend || _mode == Mode::Suggestion)
        return _request;
    if (!_isOnline())
        return Wave;
    return _isHere ? Here : Join;
}

void UserCell::onTapInviteFriend()
{
    Haptics::heavy();
    // Pending shows before the request is sent, here and through the friends manager in other
    // rows, so success has nothing left to do. A failure undoes both.
    _setRequest(Pending);
    FriendsManager::instance()->showRequested(userId());
    NetworkAPIManager::inviteFriend(
        {{"invitedUserId", userId()}}, {},
        sayFailure(this, "[UserCell] inviteFriend error:", tr("You can’t ask this player to be friends."), [this] {
            _setRequest(Add);
            FriendsManager::instance()->showRequested(userId(), false);
        }));
}

void UserCell::onTapJoinFriend()
{
    Haptics::medium();
    auto *lobby = UILobbyController::instance();
    // The channel is copied at the tap, as a status event may change `_user` before the reply, or
    // the row may be gone.
    const auto onJoined = [channelId = _user.channelId] {
        EventManager::instance()->eventStatus.raise(EventData::local({{"channelId", channelId}, {"isHere", true}}));
        GamesController::instance()->enableGamesListButtonCooldown();
        if (UICollegeMenuController::instance()->isMenuShown())
            UICollegeMenuController::instance()->hideCollegeMenuCanvas();
    };
    QuilloRoom::instance()->joinFriend(userId(), {lobby, onJoined},
                                       {lobby, [lobby] { lobby->enableLoadingBoxOverlayCanvas(false, "loading"); }});
}

void UserCell::onTapHere()
{
    UILobbyController::instance()->HideFriendsList();
}

void UserCell::onTapWaveFriend()
{
    Haptics::heavy();
    auto *lobby = UILobbyController::instance();
    // Runs only once the wave itself has been taken, and the profile opens only once the message
    // has too. The user is copied because both replies may outlive the row.
    const auto sayHey = [lobby, user = _user] {
        AnalyticsManager::tapButton("userWaved");
        const QString message = AuthenticationManager::user().name + " said hey to " + user.name + "!";
        NetworkAPIManager::sendMessage({{"toUserId", user.userId}, {"message", message}},
                                       {lobby, [lobby, user] { lobby->ontTapOpenUserProfile(user); }},
                                       sayFailure(lobby, "[UserCell] wave message error:", tr("Your wave didn’t go.")));
    };
    QuilloRoom::instance()->waveFriend(userId(), {lobby, sayHey},
                                       sayFailure(lobby, "[UserCell] wave error:", tr("Your wave didn’t go.")));
}

void UserCell::onTapAcceptInvite()
{
    Haptics::medium();
    _answerInvite(true);
}

void UserCell::onTapDeclineInvite()
{
    Haptics::light();
    _answerInvite(false);
}

void UserCell::onTapUnblockUser()
{
    Haptics::medium();
    // The row goes at once, and comes back if the backend did not take it.
    const auto onError = [this](const QString &error) {
        // This error means that the block had ended already, which is what the player wanted, so
        // the row goes for good instead of coming back.
        const bool isUnblocked = error == "you haven't blocked that user";
        sayFailure(this, "[UserCell] unblock error:", tr("This player is no longer blocked."), [this, isUnblocked] {
            if (isUnblocked)
                Q_EMIT disposed();
            else
                Q_EMIT restored();
        })(error);
    };
    Q_EMIT withdrawn();
    NetworkAPIManager::removeBlock(userId(), {this, [this] { Q_EMIT disposed(); }}, {this, onError});
}

void UserCell::onTapProfilePhoto()
{
    Haptics::light();
    // Only the row's own user counts as read: with 2 unread here and 3 in a merged friend, the row
    // still shows 3.
    _user.messages = 0;
    Q_EMIT changed();
    UILobbyController::instance()->ontTapOpenUserProfile(User(_user));
}

void UserCell::onTapMember(const QString &userId)
{
    // The row's own user is not in `_merged`, so it takes the other path. An id that is in neither
    // place does nothing.
    if (userId == this->userId())
        return onTapProfilePhoto();
    const auto member = std::ranges::find(_merged, userId, &User::userId);
    if (member == _merged.end())
        return;
    Haptics::light();
    member->messages = 0;
    Q_EMIT changed();
    UILobbyController::instance()->ontTapOpenUserProfile(User(*member));
}

void UserCell::onEventStatus(const StatusNotice &notice)
{
    // A notice without a user is about the player: it moves the mark for the player's channel and
    // leaves the user's presence alone.
    if (notice.userId.isEmpty()) {
        _isHere = !notice.isSelfLeftChannel && _isIn(notice.channelId);
    } else if (notice.userId == userId()) {
        _user.isOnline = notice.isOnline;
        _user.channelId = notice.channelId;
        // Must follow the new channel, which `_isIn()` compares with the player's.
        _isHere = _isIn(currentChannelId());
        _hasHeardStatus = true;
    } else {
        return;
    }
    Q_EMIT changed();
}

void UserCell::onEventInvite(const EventData &event)
{
    // Which key names the row's user tells the direction: "inviting" under "userId" means that
    // this user asks the player, while under "invitedUserId" it puts the player's own request back
    // to Add. "friend" counts under either key, since either side may have asked.
    const auto names = [&](const char *key) { return Parser::getString(event.data, key) == userId(); };
    const QString state = Parser::getString(event.data, "state");
    if (state == "friend" && (names("invitingUserId") || names("userId")))
        _setRequest(Added);
    else if (state == "inviting" && names("userId")) // The row's user asks the player.
        _setIsInvite(true);
    else if (state == "declined" && names("userId"))
        _setIsInvite(false);
    else if (state == "invited" && names("userId")) // The player asked from another device.
        showRequested();
    else if (state == "inviting" && names("invitedUserId"))
        _setRequest(Add);
    else if (state == "unfriend" && names("userId"))
        _endFriendship();
}

void UserCell::_endFriendship()
{
    // A search still finds the user, as someone to ask again; the other lists are of friends, or follow the friends'.
    if (_mode != Mode::Search)
        return Q_EMIT disposed();
    // `offer()` looks at `_request` only for someone who is not a friend, so without this a search
    // row would go on offering Join or Wave.
    _user.isFriend = false;
    _setRequest(Add);
}

void UserCell::showRequested(bool isRequested)
{
    // Moves only between Add and Pending. A row that is already Added stays so, and a call that
    // repeats the present state emits nothing.
    if (_request == (isRequested ? Add : Pending))
        _setRequest(isRequested ? Pending : Add);
}

void UserCell::_setIsInvite(bool isInvite)
{
    // In a search or suggestion row this brings or removes the Answer buttons; an invitation row
    // offers them whatever this flag says.
    _user.isInvite = isInvite;
    Q_EMIT changed();
}

void UserCell::_setRequest(Offer request)
{
    _request = request;
    Q_EMIT changed();
}

void UserCell::_answerInvite(bool isAccept)
{
    // The row goes at once, and comes back if the answer does not go; the popup says so if the request had ended
    // already.
    UILobbyController *lobby = UILobbyController::instance();
    // The popup is told first, since `disposed()` has the list remove this row and its `userId()`
    // should not be needed after that.
    const auto gone = [this, lobby] {
        lobby->userInvite->showGone(userId());
        Q_EMIT disposed();
    };
    Q_EMIT withdrawn();
    // The three callbacks are the three ends: the answer was taken, the request had ended already,
    // or the answer did not go.
    FriendsManager::instance()->answerInvite(
        userId(), isAccept, {{this, [this] { Q_EMIT disposed(); }}, {this, gone}, [this] { Q_EMIT restored(); }});
}
