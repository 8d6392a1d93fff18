import QtQuick
import QtQuick.Templates as T
import Zib.Ui

// What every button shares: it gives under the finger, answers Space and Enter, and shows the keyboard's focus.
// It has no look of its own, so a card or a row becomes a button by being one of these. `text` is its accessible name.
T.Button {
    id: control

    property real radius: height / 2
    property real pressedScale: 0.95

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    // A tap must not take the keyboard away from the field being typed in.
    focusPolicy: Qt.TabFocus
    font.pixelSize: Theme.fontButton
    hoverEnabled: true
    scale: down ? pressedScale : 1

    Accessible.name: text
    Keys.onEnterPressed: clicked()
    Keys.onReturnPressed: clicked()
    // Keys reach even a hidden item that has the focus.
    onVisibleChanged: {
        if (!visible)
            focus = false;
    }

    Behavior on scale {
        NumberAnimation {
            duration: Theme.quick
            easing.type: Easing.OutQuad
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
        enabled: control.enabled
    }

    FocusRing {
        radius: control.radius + 9
        visible: control.visualFocus
    }
}
