import QtQuick
import Zib.Ui

PillButton {
    id: button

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
}
