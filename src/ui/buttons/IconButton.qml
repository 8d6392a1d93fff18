import QtQuick
import Zib.Ui

// A round button with an icon: dark glass over video and purple, lilac on a `light` surface.
// `text` is not drawn; it names the button for screen readers.
Pressable {
    id: control

    property string iconName
    property real size: Theme.iconButtonSize
    property bool light: false
    property color color: light ? Theme.lilac : Theme.glass
    property color iconColor: light ? Theme.purple : Theme.white

    opacity: enabled ? 1 : 0.45
    pressedScale: 0.88

    background: Plate {
        implicitWidth: control.size
        implicitHeight: control.size
        color: control.hovered ? Qt.tint(control.color, Qt.alpha(control.iconColor, 0.12)) : control.color
        radius: control.radius

        Icon {
            anchors.centerIn: parent
            color: control.iconColor
            name: control.iconName
            size: Math.round(parent.height * 0.6)
        }
    }
}
