import QtQuick
import QtQuick.Layouts
import Zib.Ui

// The fat rounded button. It is grey while disabled or not `lit`.
Pressable {
    id: control

    enum Variant {
        Pink,
        White,
        Purple,
        Ink,
        Soft,
        Green,
        Red,
        Yellow
    }

    property int variant: PillButton.Pink
    property bool small: false
    property bool lit: enabled
    property bool busy: false
    property string iconName
    property color color: [Theme.pink, Theme.white, Theme.purple, Theme.ink, Theme.lilac, Theme.green, Theme.red, Theme.yellow][variant]
    property color textColor: color.hslLightness > 0.85 ? Theme.purple : variant === PillButton.Yellow ? Theme.ink : Theme.white

    implicitWidth: Math.max(implicitBackgroundWidth, caption.implicitWidth + leftPadding + rightPadding)
    font.pixelSize: small ? 28 : Theme.fontButton
    horizontalPadding: small ? 28 : 44

    background: Card {
        implicitWidth: control.small ? 168 : 260
        implicitHeight: control.small ? Theme.smallControlHeight : Theme.controlHeight
        color: !control.lit ? Theme.grey : control.hovered ? Qt.darker(control.color, 1.06) : control.color
        depth: control.down || !control.lit ? 0 : control.small ? 5 : 7
        opacity: control.lit ? 1 : 0.6
        radius: control.radius

        Behavior on color {
            ColorAnimation {
                duration: Theme.quick
            }
        }
    }

    RowLayout {
        id: caption

        readonly property color color: control.lit ? control.textColor : Qt.alpha(Theme.ink, 0.6)

        anchors.centerIn: parent
        width: Math.min(implicitWidth, control.availableWidth)
        opacity: control.busy ? 0 : 1
        spacing: control.small ? 8 : 16

        Icon {
            color: caption.color
            name: control.iconName
            size: control.font.pixelSize * 1.2
            visible: name !== ""
        }
        Label {
            color: caption.color
            font.pixelSize: control.font.pixelSize
            text: control.text

            Accessible.ignored: true
            Layout.fillWidth: true
        }
    }
    Spinner {
        anchors.centerIn: parent
        color: caption.color
        size: control.height / 2
        visible: control.busy
    }
}
