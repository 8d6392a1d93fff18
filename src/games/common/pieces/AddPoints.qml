import QtQuick
import Zib.Ui

// The "+1" that floats up from a badge, and removes itself after two seconds.
Title {
    id: popUp

    objectName: "pointsText"
    color: Theme.yellow
    font.pixelSize: 76

    SequentialAnimation {
        running: true

        onFinished: popUp.destroy()

        NumberAnimation {
            duration: 300
            easing.type: Easing.OutBack
            from: 0
            property: "scale"
            target: popUp
            to: 1
        }
        NumberAnimation {
            duration: 1300
            property: "anchors.verticalCenterOffset"
            target: popUp
            to: -60
        }
        NumberAnimation {
            duration: 400
            property: "opacity"
            target: popUp
            to: 0
        }
    }
}
