import QtQuick
import Zib.Ui

// An on/off switch with an optional caption. It never flips itself: bind `active` and act on `clicked`.
Pressable {
    id: control

    property bool active: false
    // Set on a white surface.
    property bool light: false

    implicitWidth: implicitContentWidth + rightPadding
    implicitHeight: Math.max(Theme.smallControlHeight, implicitContentHeight)
    font.pixelSize: Theme.fontBody
    opacity: enabled ? 1 : 0.45
    pressedScale: 1
    rightPadding: implicitIndicatorWidth + (text ? Theme.spacing : 0)

    Accessible.checked: active
    Accessible.role: Accessible.CheckBox

    // One line whatever the caption says, so that a caption that changes moves nothing around it.
    contentItem: Label {
        color: control.light ? Theme.ink : Theme.white
        elide: Text.ElideRight
        font.pixelSize: control.font.pixelSize
        fontSizeMode: Text.HorizontalFit
        maximumLineCount: 1
        minimumPixelSize: Math.round(control.font.pixelSize * 0.7)
        text: control.text
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap

        Accessible.ignored: true
    }

    indicator: Plate {
        x: control.width - width
        y: (control.height - height) / 2
        implicitWidth: 108
        implicitHeight: 64
        color: control.active ? Theme.pink : control.light ? Theme.grey : Theme.glass
        radius: height / 2

        Behavior on color {
            ColorAnimation {
                duration: Theme.normal
            }
        }

        Plate {
            x: control.active ? parent.width - width - y : y
            y: 6
            width: height
            height: parent.height - 2 * y
            radius: height / 2

            Behavior on x {
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.OutBack
                }
            }
        }
    }
}
