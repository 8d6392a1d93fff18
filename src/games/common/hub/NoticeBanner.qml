import QtQuick
import Zib.Ui

// Pops up whenever an animation is played on it, and leaves by itself. Taps pass through it.
Animated {
    id: banner

    property alias emoji: picture.text
    property alias text: label.text

    y: 200
    anchors.horizontalCenter: parent.horizontalCenter
    width: 620
    height: label.y + label.height + 40
    visible: showing.running

    onPlayed: showing.restart()

    SequentialAnimation {
        id: showing

        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutBack
            from: 0
            property: "scale"
            target: banner
            to: 1
        }
        PauseAnimation {
            duration: 3000
        }
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InBack
            property: "scale"
            target: banner
            to: 0
        }
    }

    Card {
        anchors.fill: parent
        radius: Theme.sheetRadius
    }

    Emoji {
        id: picture

        y: 32
        anchors.horizontalCenter: parent.horizontalCenter
        size: 80
    }

    Paragraph {
        id: label

        x: Theme.margin
        y: picture.y + picture.height + 12
        width: parent.width - 2 * x
        color: Theme.purple
        maximumLineCount: 4
    }
}
