import QtQuick
import Zib.Games.Common
import Zib.Ui

// The rules, over a game that goes on behind them.
Rectangle {
    id: overlay

    property alias game: rules.game

    signal dismissed

    color: Theme.scrim

    InputBlocker {
        onClicked: overlay.dismissed()
    }

    Column {
        id: column

        anchors.centerIn: parent
        width: parent.width
        spacing: 40

        PopIn {
            target: column
        }
        Title {
            objectName: "howToPlay"
            width: parent.width
            text: qsTr("How to play")
        }
        RulesCarousel {
            id: rules

            width: parent.width
        }
        PillButton {
            objectName: "hideInstructions"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            text: qsTr("Got it")

            onClicked: overlay.dismissed()
        }
    }
}
