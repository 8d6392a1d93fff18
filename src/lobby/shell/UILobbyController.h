#pragma once

#include "core/events/EventData.h"
#include "lobby/friends/BlockedUsersScrollView.h"
#include "lobby/friends/InvitesScrollView.h"
#include "lobby/friends/UserInvite.h"
#include "lobby/messages/UserProfile.h"
#include "lobby/shell/VerticalSwipe.h"

/// The overlay on the live video: the toolbar, the friends and games sheets, and the panels that open over them.
class UILobbyController : public Component, public Published<UILobbyController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserProfile *userProfile MEMBER userProfile CONSTANT)
    Q_PROPERTY(UserInvite *userInvite MEMBER userInvite CONSTANT)
    Q_PROPERTY(UserList *invitesListScrollView READ _invites CONSTANT)
    Q_PROPERTY(UserList *blocksScrollView READ _blocks CONSTANT)

    ZIB_SCENE_OBJECT(VerticalSwipe, friendsListVerticalSwipe)
    ZIB_SCENE_OBJECT(VerticalSwipe, gamesListVerticalSwipe)

    /// Somebody is signed in.
    ZIB_PROPERTY(bool, isShown, setIsShown, false)
    /// The start-up has handed over to the room, so what the player can open only from there may be made now.
    ZIB_PROPERTY(bool, isSettled, setIsSettled, false)
    ZIB_PROPERTY(bool, isToolbarShown, setIsToolbarShown, true)
    ZIB_PROPERTY(bool, isRecordButtonShown, setIsRecordButtonShown, true)
    /// The video service is out of reach, and only games for one are on offer.
    ZIB_PROPERTY(bool, isWithoutVideo, setIsWithoutVideo, false)
    ZIB_PROPERTY(bool, hasGroupBackground, setHasGroupBackground, false)
    ZIB_PROPERTY(bool, canLeave, setCanLeave, false)

    /// The ids of the games on offer, and of those that the player can't play for want of company.
    ZIB_PROPERTY(QStringList, games, setGames)
    ZIB_PROPERTY(QStringList, lockedGames, setLockedGames)

    ZIB_PROPERTY(bool, isLoadingBoxShown, setIsLoadingBoxShown, false)
    ZIB_PROPERTY(QString, loadingBoxText, setLoadingBoxText)
    ZIB_PROPERTY(bool, isRoomFullTextShown, showRoomFullText, false)
    ZIB_PROPERTY(bool, isProfileShown, setIsProfileShown, false)
    ZIB_PROPERTY(bool, isInvitesListShown, setIsInvitesListShown, false)
    ZIB_PROPERTY(bool, isBlockedUsersListShown, setIsBlockedUsersListShown, false)
    /// The friend requests that the player has not looked at.
    ZIB_PROPERTY(int, numberOfInvites, setNumberOfInvites, 0)

public:
    enum class UIState {
        loadFriendsList,
        showGamesList,
        hideGamesList,
        showFriendsList,
        hideFriendsList,
        showToolBar,
        hideToolBar,
        cantConnectVideoChannel,
    };

    using Component::Component;

    UserProfile *const userProfile = new UserProfile(this);
    UserInvite *const userInvite = new UserInvite(this);
    InvitesScrollView *const invitesListScrollView = new InvitesScrollView(this);
    BlockedUsersScrollView *const blocksScrollView = new BlockedUsersScrollView(this);

    /// Applies the state's effects. Nothing records the state, so applying it twice does no harm.
    void SetUIState(UIState state);

    /// The player has arrived in their own room from the start: the sheet comes up by itself once the list shows.
    void loadFriendsThenShow()
    {
        setIsSettled(true);
        _mayComeUpByItself = true;
        SetUIState(UIState::loadFriendsList);
    }
    Q_INVOKABLE void onTapFriendsListButton();
    Q_INVOKABLE void HideFriendsList() { friendsListVerticalSwipe->GoToScreen(VerticalSwipe::Closed); }
    bool isFriendsListOpen() const { return friendsListVerticalSwipe->isOpen(); }

    void onTapShowGamesList() { gamesListVerticalSwipe->GoToScreen(VerticalSwipe::Open); }
    bool isGamesListOpen() const { return gamesListVerticalSwipe->isOpen(); }
    Q_INVOKABLE void HideGamesList() { gamesListVerticalSwipe->GoToScreen(VerticalSwipe::Closed); }
    void HideGamesListOnGameStart();
    void updateGameGalleryCards();
    Q_INVOKABLE QString gameName(const QString &game) const;
    /// A locked game leads to the friends list, where company is to be found.
    Q_INVOKABLE void onTapGameWarning() { _tappingGameWarning(); }

    void showToolbar() { SetUIState(UIState::showToolBar); }
    void hideToolbar() { SetUIState(UIState::hideToolBar); }
    void setCantConnectVideoChannel() { SetUIState(UIState::cantConnectVideoChannel); }
    void endCantConnectVideoChannel();
    void updateBackground();
    void enableLoadingBoxOverlayCanvas(bool isEnable, const QString &status);

    void ontTapOpenUserProfile(const User &user);
    Q_INVOKABLE void onTapCloseUserProfile();
    Q_INVOKABLE void onTapShowProfile();
    Q_INVOKABLE void onTapHideProfile() { setIsProfileShown(false); }
    Q_INVOKABLE void onTapShowInvites();
    Q_INVOKABLE void onTapHideInvites() { setIsInvitesListShown(false); }
    Q_INVOKABLE void onTapHideInvite() { userInvite->setIsShown(false); }
    Q_INVOKABLE void onTapShowBlocksScrollView();
    Q_INVOKABLE void onTapHideBlocksScrollView() { setIsBlockedUsersListShown(false); }
    Q_INVOKABLE void onTapLeaveChannel();
    Q_INVOKABLE void onTapSignOut();

    /// The account is gone, whichever way the player was signed out.
    void forgetAccount();

Q_SIGNALS:
    void friendsListRewound();
    /// The colour filters' bar must make way for the toolbar.
    void lutBarDismissed();
    /// The scene answers by replacing the whole overlay, which ends its pending replies too.
    void accountForgotten();
    /// A friend action did not go through; `text` says why.
    void actionFailed(const QString &text);

private:
    void start() override;

    UserList *_invites() const { return invitesListScrollView; }
    void _loadInvites();
    UserList *_blocks() const { return blocksScrollView; }

    void _showToolbar(bool isShown);
    void _loadFriendsPanel();
    void _closeFriendsPanel();
    void showGames();
    void refreshingFriendsList();
    Task _tappingGameWarning();
    void onEventInvite(const EventData &event);
    static bool _isAmongOthers();
    /// The one way the sheet comes up without a tap.
    void _comeUpByItself();

    /// The friends sheet is up because start-up put it there, not because the player asked for it.
    bool _isSlidUpByItself = false;
    /// Start-up's offer of the sheet, which one showing of the list takes up. Whatever the player does with the sheet
    /// first withdraws it, so that a late or repeated load never brings back a sheet that the player has closed.
    bool _mayComeUpByItself = false;
};
