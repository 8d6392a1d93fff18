import QtQuick
import Zib.Ui

// Whenever an animation is played on it, 75 scraps of paper set off within a second and flutter down.
Animated {
    id: confetti

    objectName: "winConfetti"
    anchors.fill: parent
    visible: falling.running

    onPlayed: falling.restart()

    Timer {
        id: falling

        interval: 4200
    }

    Repeater {
        model: falling.running ? 75 : 0

        Rectangle {
            id: scrap

            required property int index
            readonly property real startX: Math.random() * 750
            readonly property real sway: 30 + Math.random() * 60
            readonly property real turns: 2 + Math.random() * 3
            property real fall

            x: startX + Math.sin(fall * turns * Math.PI) * sway
            y: -50 + fall * 1440
            width: 16 + index % 3 * 5
            height: 6 + 28 * Math.abs(Math.cos(fall * turns * 6))
            antialiasing: true
            color: [Theme.yellow, Theme.pink, Theme.white, Theme.online, Theme.blue, Theme.orange][index % 6]
            rotation: fall * turns * 200

            SequentialAnimation on fall {
                PauseAnimation {
                    duration: scrap.index * 1000 / 75
                }
                NumberAnimation {
                    duration: 2200 + Math.random() * 900
                    easing.type: Easing.InSine
                    to: 1
                }
            }
        }
    }
}
