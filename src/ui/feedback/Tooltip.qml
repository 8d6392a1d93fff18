import QtQuick
import Zib.Ui

// A yellow speech bubble whose tail points at a control. Taps pass through it.
Card {
    id: bubble

    property alias text: label.text
    property real maximumWidth: 480
    // The side that carries the tail, and how far along it the tail sits (0 to 1).
    property int tailEdge: Qt.BottomEdge
    property real tailPosition: 0.5

    implicitWidth: label.width + 56
    implicitHeight: label.height + 40
    color: Theme.yellow
    radius: 28

    PopIn {
        target: bubble
    }

    Plate {
        readonly property real centreX: bubble.tailEdge === Qt.LeftEdge ? 0 : bubble.tailEdge === Qt.RightEdge ? 1 : bubble.tailPosition
        readonly property real centreY: bubble.tailEdge === Qt.TopEdge ? 0 : bubble.tailEdge === Qt.BottomEdge ? 1 : bubble.tailPosition

        x: centreX * bubble.width - width / 2
        y: centreY * bubble.height - height / 2
        width: 28
        height: width
        color: bubble.color
        radius: 4
        rotation: 45
    }

    Paragraph {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, bubble.maximumWidth - 56)
        color: Theme.ink
        font.pixelSize: 28

        Accessible.role: Accessible.ToolTip
    }
}
