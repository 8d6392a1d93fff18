import QtQuick
import Zib.Ui

// The quiet choice beside a PillButton: words alone, with a finger-sized target.
Pressable {
    id: control

    property color color: Theme.white

    implicitHeight: 84
    font.pixelSize: 34
    horizontalPadding: 28
    opacity: enabled ? 1 : 0.45

    background: Plate {
        color: Qt.alpha(control.color, 0.12)
        radius: control.radius
        visible: control.hovered || control.down
    }

    contentItem: Label {
        color: control.color
        font.pixelSize: control.font.pixelSize
        horizontalAlignment: Text.AlignHCenter
        text: control.text
        verticalAlignment: Text.AlignVCenter

        Accessible.ignored: true
    }
}
