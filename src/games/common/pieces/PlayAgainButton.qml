import QtQuick
import Zib.Games.Common
import Zib.Ui

// Ends a game, and says so above itself when nobody scored in it.
PillButton {
    id: button

    property Scoreboard points

    objectName: "playAgainButton"
    anchors.horizontalCenter: parent.horizontalCenter
    iconName: "refresh"
    text: qsTr("Play again")
    visible: false

    NumberAnimation on opacity {
        duration: Theme.slow
        from: 0
        running: button.visible
        to: 1
    }

    Caption {
        objectName: "noWinner"
        anchors.bottom: parent.top
        anchors.bottomMargin: 28
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("No points, no winner")
        visible: button.points?.hasNoWinner ?? false
    }
}
