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
    height: Math.max(picture.height, label.height) + 56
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

        x: 32
        anchors.verticalCenter: parent.verticalCenter
        size: 72
    }

    Label {
        id: label

        x: picture.x + picture.width + 24
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 32
        color: Theme.purple
        maximumLineCount: 4
        wrapMode: Text.Wrap
    }
}
