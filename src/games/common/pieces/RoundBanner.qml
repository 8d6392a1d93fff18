import QtQuick
import Zib.Ui

// A ribbon that sweeps in with the number of the round when it is shown.
Animated {
    id: banner

    property alias text: title.text

    objectName: "roundAnimation"
    anchors.centerIn: parent
    width: parent.width + 80
    height: 190
    rotation: -5
    visible: false

    Rectangle {
        id: ribbon

        width: banner.width
        height: banner.height
        antialiasing: true
        border.color: Theme.yellow
        border.width: 8
        color: Theme.purple

        NumberAnimation on x {
            duration: Theme.slow
            easing.type: Easing.OutCubic
            from: -banner.width
            running: banner.visible
            to: 0
        }

        Title {
            id: title

            anchors.centerIn: parent
            font.pixelSize: Theme.fontHuge
        }
    }
}
