import QtQuick
import Zib.Ui

// The purple behind every full screen, with two soft discs unless it is `plain`.
Rectangle {
    id: backdrop

    property bool plain: false

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.violet
        }
        GradientStop {
            position: 1
            color: Theme.deepPurple
        }
    }

    Item {
        anchors.fill: parent
        clip: true
        visible: !backdrop.plain

        Plate {
            x: -140
            y: -70
            width: 440
            height: width
            color: Qt.alpha(Theme.pink, 0.18)
            radius: width / 2
        }
        Plate {
            x: parent.width - 270
            y: parent.height * 0.3
            width: 480
            height: width
            color: Qt.alpha(Theme.white, 0.07)
            radius: width / 2
        }
    }
}
