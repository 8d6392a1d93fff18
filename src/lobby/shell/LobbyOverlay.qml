import QtQuick
import Zib.Games.Common
import Zib.Lobby
import Zib.Room.Recording
import Zib.Ui

// The lobby's controllers, and its screens from back to front.
Item {
    id: overlay

    required property GamesController hub
    required property UIGameInstructionsController instructions
    required property RecordButton recordButton
    required property bool isLutBarOpen
    readonly property bool hasGroupBackground: lobby.hasGroupBackground

    signal accountForgotten
    signal lutBarDismissed

    visible: lobby.isShown

    UILobbyController {
        id: lobby

        friendsListVerticalSwipe: friendsSheet.pager
        gamesListVerticalSwipe: gamesSheet.pager

        onAccountForgotten: overlay.accountForgotten()
        onLutBarDismissed: overlay.lutBarDismissed()
    }
    FriendsManager {
        id: friends
    }
    RoomsManager {
        id: rooms
    }
    TablesManager {
        id: tables
    }
    UICollegeMenuController {
        id: menu
    }
    UIMessagesController {
        id: messages
    }

    LobbyNotices {
        anchors.fill: parent
        hub: overlay.hub
        lobby: lobby
    }
    IconButton {
        objectName: "profileButton"
        x: 28
        y: 36
        iconName: "person"
        size: 84
        text: qsTr("Your profile")
        visible: !lobby.isWithoutVideo && !overlay.isLutBarOpen && !overlay.instructions.isInstructionsButtonShown

        onClicked: lobby.onTapShowProfile()
    }
    LobbyToolbar {
        anchors.bottom: parent.bottom
        width: parent.width
        hub: overlay.hub
        lobby: lobby
        recordButton: overlay.recordButton
    }
    LobbyToolTips {
        anchors.fill: parent
        instructions: overlay.instructions
        isToolbarShown: lobby.isToolbarShown && !lobby.isProfileShown
    }

    SheetPager {
        id: gamesSheet

        objectName: "gamesList"
        purple: true
        sheetTop: 136

        GamesGallery {
            anchors.fill: parent
            hub: overlay.hub
            lobby: lobby
        }
    }
    SheetPager {
        id: friendsSheet

        objectName: "friendsList"
        sheetTop: 170

        FriendsPanel {
            anchors.fill: parent
            friends: friends
            lobby: lobby
            menu: menu
            rooms: rooms
            tables: tables
        }
    }

    ProfileSheet {
        lobby: lobby
    }
    UserListSheet {
        objectName: "invitesList"
        advice: qsTr("When someone wants to be friends, you can say yes here.")
        emoji: "💌"
        emptyTitle: qsTr("No friend requests")
        list: lobby.invitesListScrollView
        open: lobby.isInvitesListShown
        title: qsTr("Friend requests")

        onDismissed: lobby.onTapHideInvites()
        onRetried: lobby.onTapShowInvites()
    }
    UserListSheet {
        objectName: "blockedUsersList"
        advice: qsTr("To block someone, tap their photo and then the three dots.")
        emoji: "😇"
        emptyTitle: qsTr("Nobody is blocked")
        list: lobby.blocksScrollView
        open: lobby.isBlockedUsersListShown
        title: qsTr("Blocked users")

        onDismissed: lobby.onTapHideBlocksScrollView()
        onRetried: lobby.onTapShowBlocksScrollView()
    }
    ProfileCard {
        messages: messages
        profile: lobby.userProfile

        onDismissed: lobby.onTapCloseUserProfile()
    }

    LeaveChannelWarning {
        onConfirmed: lobby.onTapLeaveChannel()
    }
    RatingsPrompt {
    }
    InvitePopup {
        invite: lobby.userInvite

        onDismissed: lobby.onTapHideInvite()
    }
    MessageBanner {
        messages: messages
    }
    LoadingOverlay {
        objectName: "loadingBoxOverlayCanvas"
        text: lobby.loadingBoxText
        visible: lobby.isLoadingBoxShown
    }
}
