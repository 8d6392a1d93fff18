import QtQuick
import Zib.Games.Common
import Zib.Lobby
import Zib.Room
import Zib.Room.Recording
import Zib.Ui

// Five places along the bottom: leave, microphone, record, friends and games.
Item {
    id: toolbar

    required property UILobbyController lobby
    required property GamesController hub
    required property RecordButton recordButton

    height: 200

    Row {
        anchors.centerIn: parent
        spacing: 44
        visible: toolbar.lobby.isToolbarShown

        // While recording, only what a player needs in a game stays: the microphone and the way out of the game.
        IconButton {
            objectName: "leaveButton"
            iconName: "leave"
            opacity: toolbar.lobby.canLeave ? 1 : 0.5
            text: qsTr("Leave the room")
            visible: !toolbar.recordButton.pressed

            onClicked: CurrentRoom.room.onTapOpenLeaveChannelWarning()
        }
        MicrophoneButton {
        }
        Item {
            width: Theme.iconButtonSize
            height: width
        }
        IconButton {
            objectName: "friendsListButton"
            iconName: "people"
            text: qsTr("Friends")
            visible: !toolbar.recordButton.pressed

            onClicked: toolbar.lobby.onTapFriendsListButton()

            NotificationDot {
                count: toolbar.lobby.numberOfInvites
            }
        }
        IconButton {
            objectName: "gamesListButton"
            color: toolbar.hub.isJoystickExit ? Theme.red : Theme.glass
            iconName: toolbar.hub.isJoystickExit ? "close" : "gamepad"
            text: toolbar.hub.isJoystickExit ? qsTr("End the game") : qsTr("Games")

            onClicked: toolbar.hub.onTapGamesListButton()
        }
    }

    RecordButtonFace {
        anchors.centerIn: parent
        controller: toolbar.recordButton
        visible: toolbar.lobby.isRecordButtonShown
    }

    // Without video the toolbar is gone, and this is the way into a game and out of it.
    PillButton {
        objectName: "soloGamesButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        iconName: toolbar.hub.isJoystickExit ? "close" : "gamepad"
        small: true
        text: toolbar.hub.isJoystickExit ? qsTr("End game") : qsTr("Games")
        visible: toolbar.lobby.isWithoutVideo

        onClicked: toolbar.hub.onTapGamesListButton()
    }
}
