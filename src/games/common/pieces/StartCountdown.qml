import QtQuick
import Zib.Games.Common
import Zib.Ui

// Three, two, one, go: 3.2 seconds from the moment it is shown.
Countdown {
    id: countdown

    property int count: 3

    function countDown() {
        --count;
    }

    objectName: "countdown"
    anchors.fill: parent
    visible: false

    onVisibleChanged: count = 3

    Rectangle {
        anchors.fill: parent
        color: Theme.shadow
    }

    Plate {
        id: disc

        anchors.centerIn: parent
        width: 320
        height: width
        border.color: Theme.white
        border.width: 12
        color: countdown.count > 0 ? Theme.purple : Theme.pink
        radius: width / 2

        Title {
            anchors.centerIn: parent
            font.pixelSize: countdown.count > 0 ? 210 : 130
            text: countdown.count > 0 ? countdown.count : qsTr("Go!")
        }
    }

    SequentialAnimation {
        loops: Animation.Infinite
        running: countdown.visible

        ScriptAction {
            script: countdown.lightTapticPulse()
        }
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutBack
            from: 0.4
            property: "scale"
            target: disc
            to: 1
        }
        PauseAnimation {
            duration: 570
        }
        ScriptAction {
            script: countdown.countDown()
        }
    }
}
