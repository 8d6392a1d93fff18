pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Common
import Zib.Lobby
import Zib.Room
import Zib.Room.Recording
import Zib.Ui

// The lobby's controllers, and its screens from back to front. What can only show once the player is in the room
// is made when the start-up has handed over to it, or when it is first asked for.
Item {
    id: overlay

    required property GamesController hub
    required property UIGameInstructionsController instructions
    required property RecordButton recordButton
    required property bool isLutBarOpen
    readonly property bool hasGroupBackground: lobbyController.hasGroupBackground

    signal accountForgotten
    signal lutBarDismissed

    visible: lobbyController.isShown

    UILobbyController {
        id: lobbyController

        friendsListVerticalSwipe: friendsSheet.pager
        gamesListVerticalSwipe: gamesSheet.pager

        onAccountForgotten: overlay.accountForgotten()
        onLutBarDismissed: overlay.lutBarDismissed()
    }
    FriendsManager {
        id: friendsManager
    }
    RoomsManager {
        id: roomsManager
    }
    TablesManager {
        id: tablesManager
    }
    UICollegeMenuController {
        id: menuController
    }
    UIMessagesController {
        id: messagesController
    }

    LobbyNotices {
        anchors.fill: parent
        hub: overlay.hub
        lobby: lobbyController
    }
    IconButton {
        objectName: "profileButton"
        x: 28
        y: 36
        iconName: "person"
        size: 84
        text: qsTr("Your profile")
        visible: !lobbyController.isWithoutVideo && !overlay.isLutBarOpen && !overlay.instructions.isInstructionsButtonShown

        onClicked: lobbyController.onTapShowProfile()
    }
    LobbyToolbar {
        anchors.bottom: parent.bottom
        width: parent.width
        hub: overlay.hub
        lobby: lobbyController
        recordButton: overlay.recordButton
    }
    LobbyToolTips {
        anchors.fill: parent
        instructions: overlay.instructions
        isToolbarShown: lobbyController.isToolbarShown && !lobbyController.isProfileShown
    }

    SheetPager {
        id: gamesSheet

        objectName: "gamesList"
        purple: true
        sheetTop: 136

        Deferred {
            isWanted: lobbyController.isSettled || gamesSheet.pager.currentScreen !== VerticalSwipe.Closed

            content: GamesGallery {
                anchors.fill: parent
                hub: overlay.hub
                lobby: lobbyController
            }
        }
    }
    SheetPager {
        id: friendsSheet

        objectName: "friendsList"
        sheetTop: 170

        Deferred {
            isWanted: lobbyController.isSettled || friendsSheet.pager.currentScreen !== VerticalSwipe.Closed

            content: FriendsPanel {
                anchors.fill: parent
                friends: friendsManager
                lobby: lobbyController
                menu: menuController
                rooms: roomsManager
                tables: tablesManager
            }
        }
    }

    ProfileSheet {
        lobby: lobbyController
    }
    Deferred {
        isWanted: lobbyController.isSettled || lobbyController.isInvitesListShown

        content: UserListSheet {
            objectName: "invitesList"
            advice: qsTr("When someone wants to be friends, you can say yes here.")
            emoji: "💌"
            emptyTitle: qsTr("No friend requests")
            list: lobbyController.invitesListScrollView
            open: lobbyController.isInvitesListShown
            title: qsTr("Friend requests")

            onDismissed: lobbyController.onTapHideInvites()
        }
    }
    Deferred {
        isWanted: lobbyController.isSettled || lobbyController.isBlockedUsersListShown

        content: UserListSheet {
            objectName: "blockedUsersList"
            advice: qsTr("To block someone, tap their photo and then the three dots.")
            emoji: "😇"
            emptyTitle: qsTr("Nobody is blocked")
            list: lobbyController.blocksScrollView
            open: lobbyController.isBlockedUsersListShown
            title: qsTr("Blocked users")

            onDismissed: lobbyController.onTapHideBlocksScrollView()
        }
    }
    Deferred {
        isWanted: lobbyController.isSettled || messagesController.isOpen

        content: ProfileCard {
            messages: messagesController
            profile: lobbyController.userProfile

            onDismissed: lobbyController.onTapCloseUserProfile()
        }
    }

    Deferred {
        isWanted: lobbyController.isSettled || (CurrentRoom.room?.leaveChannelWarning ?? false)

        content: LeaveChannelWarning {
            onConfirmed: lobbyController.onTapLeaveChannel()
        }
    }
    RatingsPrompt {
    }
    Deferred {
        isWanted: lobbyController.isSettled || lobbyController.userInvite.isShown

        content: InvitePopup {
            invite: lobbyController.userInvite

            onDismissed: lobbyController.onTapHideInvite()
        }
    }
    MessageBanner {
        messages: messagesController
    }
    // Below the warning that the backend can't be reached, which may show with it.
    Item {
        y: 300
        width: parent.width

        Toast {
            id: actionFailure

            objectName: "actionFailure"

            Connections {
                function onActionFailed(text: string) {
                    actionFailure.show(text);
                }

                target: lobbyController
            }
        }
    }
    LoadingOverlay {
        objectName: "loadingBoxOverlayCanvas"
        text: lobbyController.loadingBoxText
        visible: lobbyController.isLoadingBoxShown
    }
}
