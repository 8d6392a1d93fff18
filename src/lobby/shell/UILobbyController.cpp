/*
 * Runs the overlay on the live video by reacting to its two sheets. A tap or a call moves a
 * sheet's pager, the pager's goingToScreen signal leads to SetUIState(), and that sets the
 * toolbar, the other sheet and the lists. Whether there is video decides many of these effects.
 * Two flags follow the friends sheet that start-up offers: one lets it come up once, the other
 * lets updateBackground() take it down again. Invites arrive as socket events and end up in the
 * counter, the invite card and the invites list.
 */
#include "lobby/shell/UILobbyController.h"

#include "core/config/Config.h"
#include "core/config/Settings.h"
#include "core/events/EventManager.h"
#include "core/services/AnalyticsManager.h"
#include "games/common/hub/UIGameInstructionsController.h"
#include "lobby/clubs/RoomsManager.h"
#include "lobby/clubs/TablesManager.h"
#include "lobby/clubs/UICollegeMenuController.h"
#include "lobby/friends/FriendsManager.h"
#include "lobby/messages/UIMessagesController.h"
#include "lobby/profile/UISettingsController.h"
#include "platform/phone/Haptics.h"
#include "room/QuilloRoom.h"
#include "room/RoomHub.h"
#include "startup/QuilloAuth.h"

namespace {

bool hasCompany()
{
    // One uid alone is no company; the second unlocks the group games and turns on the group
    // background.
    return QuilloRoom::instance()->uids().size() >= 2;
}

} // namespace

void UILobbyController::start()
{
    // A move in either direction withdraws start-up's offer, but only closing has effects to apply
    // here. Whoever opens the sheet sets up the rest: the button through showFriendsList, start-up
    // in _comeUpByItself().
    connect(friendsListVerticalSwipe, &Pager::goingToScreen, this, [this](int page) {
        _mayComeUpByItself = false;
        if (page != VerticalSwipe::Closed)
            return;
        _isSlidUpByItself = false;
        SetUIState(UIState::hideFriendsList);
    });
    connect(gamesListVerticalSwipe, &Pager::goingToScreen, this, [this](int page) {
        SetUIState(page == VerticalSwipe::Open ? UIState::showGamesList : UIState::hideGamesList);
    });
    // Opening the invites list sets the count to 0 while a card may still wait for its answer, so
    // a later answer would otherwise make it -1.
    connect(userInvite, &UserInvite::answered, this,
            [this] { setNumberOfInvites(std::max(0, numberOfInvites() - 1)); });
    EventManager::instance()->eventInvite.addListener(this, &UILobbyController::onEventInvite);
    invitesListScrollView->load->setReload([this] { _loadInvites(); });
}

void UILobbyController::SetUIState(UIState state)
{
    const bool hasVideo = !QuilloRoom::instance()->cantConnectVideoChannel();
    switch (state) {
    case UIState::loadFriendsList:
        _showToolbar(true);
        FriendsManager::instance()->showSuggestedFriends();
        // The sheet waits for the loaded list. The callback may run for a later load too, and then
        // finds the offer already taken.
        FriendsManager::instance()->loadFriends([this] { _comeUpByItself(); });
        UIMessagesController::instance()->sendKept();
        break;
    case UIState::showGamesList:
        showGames();
        updateGameGalleryCards();
        gamesListVerticalSwipe->setVisible(true);
        // Without video the friends sheet is hidden already, and the toolbar and record button
        // stay as they are.
        if (hasVideo) {
            _showToolbar(false);
            friendsListVerticalSwipe->setVisible(false);
        }
        break;
    case UIState::hideGamesList:
        if (hasVideo) {
            Q_EMIT lutBarDismissed();
            _showToolbar(!isFriendsListOpen());
            friendsListVerticalSwipe->setVisible(true);
        }
        break;
    case UIState::showFriendsList:
        _showToolbar(false);
        gamesListVerticalSwipe->setVisible(false);
        _loadFriendsPanel();
        break;
    case UIState::hideFriendsList:
        _closeFriendsPanel();
        // The toolbar returns only if the games sheet is not open, just as closing the games sheet
        // looks at the friends sheet. Neither puts it back under the other.
        _showToolbar(!gamesListVerticalSwipe->isOpen());
        gamesListVerticalSwipe->setVisible(true);
        break;
    case UIState::showToolBar:
    case UIState::hideToolBar:
        _showToolbar(state == UIState::showToolBar);
        break;
    case UIState::cantConnectVideoChannel:
        if (!hasVideo) {
            friendsListVerticalSwipe->setVisible(false);
            HideFriendsList();
            // Must come before _showToolbar(), which reads it: the toolbar then stays hidden while
            // the record button shows.
            setIsWithoutVideo(true);
            _showToolbar(true);
        }
        break;
    }
}

// The record button follows the request alone, and the toolbar also needs video. So true without
// video gives a record button and no toolbar.
void UILobbyController::_showToolbar(bool isShown)
{
    setIsToolbarShown(isShown && !isWithoutVideo());
    setIsRecordButtonShown(isShown);
}

void UILobbyController::_loadFriendsPanel()
{
    // Friends change their names and photos without a word, so what the panel shows is fetched again.
    if (UICollegeMenuController::instance()->isShowingFriends()) {
        auto *friends = FriendsManager::instance();
        if (friends->friendListLoaded)
            friends->showSuggestedFriends();
        // Suggestions are refreshed above only if the list has loaded before, but the friends
        // themselves are asked for either way.
        return friends->showFriends();
    }
    TablesManager::instance()->clearTableScrollView();
    UICollegeMenuController::instance()->onTapRoomTab();
}

void UILobbyController::_closeFriendsPanel()
{
    // A sheet that gives way to a game leaves no tip about picking one.
    const QuilloRoom *room = QuilloRoom::instance();
    if (!room->cantConnectVideoChannel() && !room->isGameLoading() && !room->isGameLoaded())
        UIGameInstructionsController::instance()->showLobbyToolTips();
    FriendsManager::instance()->clearSearchUsersField();
    invoke(&UILobbyController::refreshingFriendsList, 0.5);
    UICollegeMenuController::instance()->hideCollegeMenuCanvas();
    RoomsManager::instance()->clearRooms();
    TablesManager::instance()->clearTables();
}

void UILobbyController::refreshingFriendsList()
{
    Q_EMIT friendsListRewound();
}

// The offer is used up first, even if a later test refuses the sheet. A player who is among others
// now won't have it slide up at the next load, once alone again.
void UILobbyController::_comeUpByItself()
{
    // The sheet is for finding company. A player who came to somebody's room, or to a game, has found it.
    if (!std::exchange(_mayComeUpByItself, false) || isWithoutVideo() || _isAmongOthers())
        return;
    _isSlidUpByItself = true;
    // Closing the games sheet can bring the toolbar back through hideGamesList, so the toolbar is
    // hidden only after this.
    HideGamesListOnGameStart();
    _showToolbar(false);
    gamesListVerticalSwipe->setVisible(false);
    friendsListVerticalSwipe->GoToScreen(VerticalSwipe::Open);
}

void UILobbyController::onTapFriendsListButton()
{
    if (isWithoutVideo())
        return;
    AnalyticsManager::tapButton("onTapFriendsListButton");
    Haptics::light();
    // From here the sheet is the player's own, and updateBackground() won't close it when company
    // comes.
    _isSlidUpByItself = false;
    _mayComeUpByItself = false;
    HideGamesListOnGameStart();
    SetUIState(UIState::showFriendsList);
    friendsListVerticalSwipe->GoToScreen(VerticalSwipe::Open);
}

void UILobbyController::HideGamesListOnGameStart()
{
    if (gamesListVerticalSwipe->isOpen())
        HideGamesList();
}

void UILobbyController::showGames()
{
    setGames(Config::GAME_LIST.value("default") + Config::GAME_LIST.value(RoomsManager::instance()->clubFilter()));
}

void UILobbyController::updateGameGalleryCards()
{
    static const QStringList needCompany{"bad_jokes", "laugh_challenge", "whisper_challenge",
                                         "whisper_challenge_korea"};
    setLockedGames(hasCompany() ? QStringList() : needCompany);
}

QString UILobbyController::gameName(const QString &game) const
{
    return Config::GAME_NAMES.value(game);
}

// Gives the games sheet two frames and a quarter of a second to move away before the friends sheet
// comes up. The last step counts as a tap on the friends button, so without video it opens
// nothing.
Task UILobbyController::_tappingGameWarning()
{
    co_await nextFrame();
    HideGamesList();
    co_await nextFrame();
    co_await seconds(0.25);
    onTapFriendsListButton();
}

void UILobbyController::endCantConnectVideoChannel()
{
    // Cleared before the sheet closes, because the effects of closing may call _showToolbar(),
    // which reads it.
    setIsWithoutVideo(false);
    HideGamesList();
}

// The mark of a sheet that came up by itself is tested after company and readiness, so it stays
// set until both hold. Calls that come too early leave it for a later one.
void UILobbyController::updateBackground()
{
    setHasGroupBackground(hasCompany());
    setCanLeave(QuilloRoom::instance()->isJoinedRoom() || hasCompany());
    // The room that the player came to has come in under the sheet that start-up put up. Company that comes to the
    // player's own room leaves it be, for the player may be busy in it.
    if (hasCompany() && QuilloRoom::instance()->isReadyToPlay() && std::exchange(_isSlidUpByItself, false)
        && isFriendsListOpen())
        HideFriendsList();
}

// Looks wider than hasCompany(): an invitation to a channel counts before anybody's uid is there,
// and so does a game that is still loading.
bool UILobbyController::_isAmongOthers()
{
    const QuilloRoom *room = QuilloRoom::instance();
    const bool isJoiningByLink = !room->invitedChannel().isEmpty();
    return isJoiningByLink || room->isReadyToPlay() || room->isJoinedRoom() || RoomHub::isGameOn() || hasCompany()
        || room->isGameLoading() || room->isGameLoaded();
}

void UILobbyController::enableLoadingBoxOverlayCanvas(bool isEnable, const QString &status)
{
    setIsLoadingBoxShown(isEnable);
    setLoadingBoxText(status);
}

void UILobbyController::ontTapOpenUserProfile(const User &user)
{
    UIMessagesController::instance()->setIsOpen(true);
    userProfile->init(user);
}

void UILobbyController::onTapCloseUserProfile()
{
    UIMessagesController::instance()->close();
}

void UILobbyController::onTapShowProfile()
{
    setIsProfileShown(true);
    UISettingsController::instance()->checkSavedSettings();
}

void UILobbyController::onTapShowInvites()
{
    setIsInvitesListShown(true);
    // Opening the list counts as having looked, whether or not the load that follows succeeds.
    setNumberOfInvites(0);
    _loadInvites();
}

// Serves both the first load and the reload that start() hands to the list.
void UILobbyController::_loadInvites()
{
    invitesListScrollView->load->load<QList<User>>(
        [](auto onUsers, auto onError) { NetworkAPIManager::getInvites(onUsers, onError); },
        [this](const QList<User> &users) { invitesListScrollView->initInviteUsers(users); });
}

void UILobbyController::onTapShowBlocksScrollView()
{
    setIsBlockedUsersListShown(true);
    blocksScrollView->showBlockedUsers();
}

void UILobbyController::onTapLeaveChannel()
{
    QuilloRoom::instance()->onTapLeaveChannel();
}

void UILobbyController::onTapSignOut()
{
    setIsProfileShown(false);
    QuilloAuth::instance()->onTapSignOut();
}

void UILobbyController::forgetAccount()
{
    FriendsManager::instance()->clearFriendsList();
    RoomsManager::instance()->forgetAccount();
    UICollegeMenuController::instance()->forgetAccount();
    UIMessagesController::instance()->forgetAccount();
    // Comes last, since the answer to it replaces this overlay: the managers must have forgotten
    // the account by then.
    Q_EMIT accountForgotten();
}

void UILobbyController::onEventInvite(const EventData &event)
{
    // The socket stays open for a second after a sign-out.
    if (!isShown())
        return;
    const QString state = Parser::getString(event.data, "state");
    const QString userId = Parser::getString(event.data, "userId");
    if (state == "inviting") {
        // The request is counted even when invites are switched off; the setting holds back only
        // the card.
        setNumberOfInvites(numberOfInvites() + 1);
        if (Settings::getIsInvitesOn())
            userInvite->init(userId);
    } else if (state == "declined") {
        userInvite->close(userId);
        invitesListScrollView->remove(userId);
    } else if (state == "friend") {
        userInvite->close(userId);
        invitesListScrollView->remove(userId);
        // Whether the player is searching is asked when the reply comes, not when the event does,
        // so that a search begun meanwhile keeps its results.
        const auto reload = [] {
            if (!FriendsManager::instance()->isSearching())
                FriendsManager::instance()->loadFriendsAfterAcceptInvite();
        };
        // The friends list loads whether or not the new friend's record came.
        NetworkAPIManager::getUser({{"userId", userId}}, {this, reload},
                                   {this, [reload](const QString &) { reload(); }});
    }
}
