import QtQuick
import Zib.Ui

// Shows which control the keyboard is on. The ink line inside the yellow keeps it visible on white.
Plate {
    anchors.fill: parent
    anchors.margins: -9
    border.color: Theme.yellow
    border.width: 6
    color: "transparent"
    radius: height / 2

    Plate {
        anchors.fill: parent
        anchors.margins: 5
        border.color: Theme.ink
        border.width: 2
        color: "transparent"
        radius: parent.radius - 5
    }
}
