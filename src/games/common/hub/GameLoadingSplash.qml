import QtQuick
import Zib.Games.Common
import Zib.Ui

// Covers the room while a game loads, with its title and rules. It opens and closes as a circle.
Animated {
    id: splash

    property alias title: heading.text
    property int game
    property string countdown
    // The pick has not come back from the backend yet, so nobody has begun to load.
    property bool isWaitingForZib: false
    property real progress: 0
    // Room kept clear at the top, for a notice.
    property real topInset: 0

    visible: progress > 0

    states: State {
        name: "gameLoadingSplash"

        PropertyChanges {
            splash.progress: 1
        }
    }
    transitions: Transition {
        // Signing out takes it away at once.
        to: "gameLoadingSplash,gameLoadingSplash_finished"

        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.InOutQuad
            property: "progress"
        }
    }

    InputBlocker {
    }

    Plate {
        objectName: "circleSplash_mask"
        anchors.centerIn: parent
        width: Math.hypot(splash.width, splash.height) * Math.min(1, splash.progress / 0.7)
        height: width
        color: Theme.purple
        radius: width / 2
    }

    Backdrop {
        anchors.fill: parent
        opacity: Math.max(0, (splash.progress - 0.7) / 0.3)

        Column {
            y: Math.max(splash.topInset, (parent.height - height) / 2 - 70)
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.margin
            spacing: 48

            Title {
                id: heading

                objectName: "gameTitleText"
                width: parent.width
                font.pixelSize: 76
            }
            RulesCard {
                objectName: "gameLoadingInstructionsGroup"
                width: parent.width
                game: splash.game
                visible: splash.game !== UIGameInstructionsController.NoGame
            }
        }

        Spinner {
            id: spinner

            y: parent.height - 220
            anchors.horizontalCenter: parent.horizontalCenter
            size: 104

            Accessible.name: qsTr("Loading")
        }
        Label {
            objectName: "timeoutCountdownText"
            anchors.centerIn: spinner
            text: splash.countdown
            visible: text !== ""
        }
        Label {
            objectName: "loadingStatusText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: spinner.bottom
            anchors.topMargin: 16
            color: Theme.softText
            font.pixelSize: Theme.fontSmall
            text: splash.isWaitingForZib ? qsTr("Waiting for Zib…") : splash.countdown ? qsTr("Waiting for everyone…") : qsTr("Get ready…")
        }
    }
}
