import QtQuick
import Zib.Games.Common
import Zib.Lobby
import Zib.Ui

// Says why there is no party: the room is full, or the video service is out of reach.
Item {
    id: notices

    required property UILobbyController lobby
    required property GamesController hub

    component Notice: Card {
        property alias emoji: message.emoji
        property alias title: message.title
        property alias advice: message.text

        anchors.horizontalCenter: parent.horizontalCenter
        width: 640
        height: message.height + 64
        color: Qt.alpha(Theme.ink, 0.85)
        radius: Theme.sheetRadius

        EmptyState {
            id: message

            anchors.centerIn: parent
            light: false
        }
    }

    Notice {
        objectName: "roomFullText"
        anchors.verticalCenter: parent.verticalCenter
        advice: qsTr("Six is the most that a room holds. Leave it, and start a party of your own!")
        emoji: "🙈"
        title: qsTr("This room is full")
        visible: notices.lobby.isRoomFullTextShown
    }
    Notice {
        objectName: "cantConnectVideoChannel"
        y: 780
        advice: qsTr("You can still play some of the games by yourself.")
        emoji: "📡"
        title: qsTr("Video chat is out of reach")
        visible: notices.lobby.isWithoutVideo && !notices.hub.isJoystickExit
    }
}
