import QtQuick
import Zib.Ui

// A count or a short word on a disc that widens to fit.
Plate {
    id: badge

    property alias text: label.text
    property alias textColor: label.color
    property real size: 48

    implicitWidth: Math.max(size, label.implicitWidth + size * 0.4)
    implicitHeight: size
    color: Theme.pink
    radius: height / 2

    Label {
        id: label

        anchors.centerIn: parent
        color: badge.color.hslLightness > 0.6 ? Theme.ink : Theme.white
        font.pixelSize: badge.size * 0.54
    }
}
