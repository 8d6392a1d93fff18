import QtQuick
import Zib.Ui

// A line or two on dark glass, readable over any video.
Plate {
    property alias text: label.text
    property alias font: label.font
    property real maximumWidth: 670

    width: label.width + 64
    height: label.height + 32
    color: Theme.scrim
    radius: Math.min(height / 2, Theme.radius)

    Paragraph {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.maximumWidth - 64)
        font.pixelSize: 28
        maximumLineCount: 3
    }
}
