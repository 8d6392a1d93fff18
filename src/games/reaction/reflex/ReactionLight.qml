import QtQuick
import Zib.Games.Common
import Zib.Ui

// The light, with the frame counter in it and what to do under it. Each colour has a face too, for those who can't
// tell red from green.
Animated {
    id: light

    property int counter
    property string instructions
    readonly property bool isRed: state === "red_circle"
    readonly property bool isYellow: state === "yellow_circle"

    objectName: "timer"
    width: 250
    height: width
    visible: false

    onPlayed: flash.restart()

    PopIn {
        target: light
    }

    Plate {
        id: lamp

        anchors.fill: parent
        border.color: Theme.white
        border.width: 12
        color: light.isRed ? "#f0163c" : light.isYellow ? Theme.yellow : Theme.green
        radius: width / 2

        NumberAnimation {
            id: flash

            duration: Theme.normal
            from: 1.25
            property: "scale"
            target: lamp
            to: 1
        }
        Emoji {
            y: 28
            anchors.horizontalCenter: parent.horizontalCenter
            size: 72
            text: light.isRed ? "😮" : light.isYellow ? "🙊" : "😐"
        }
        Label {
            objectName: "timerText"
            y: 108
            anchors.horizontalCenter: parent.horizontalCenter
            color: light.isYellow ? Theme.ink : Theme.white
            font.pixelSize: 88
            text: light.counter
        }
    }

    Caption {
        objectName: "mouthOpenInstructions"
        y: light.height + 12
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: Theme.fontButton
        text: light.instructions
    }
}
