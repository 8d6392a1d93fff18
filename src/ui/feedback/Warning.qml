import QtQuick
import Zib.Ui

// A line that says what is wrong. It shakes its head when it appears, and again on `shake()`.
Paragraph {
    // Set on a white surface.
    property bool light: false

    function shake() {
        wobble.restart();
    }

    color: light ? Theme.badText : Theme.yellow
    font.pixelSize: Theme.fontSmall
    visible: text !== ""

    Accessible.role: Accessible.AlertMessage
    onTextChanged: shake()
    onVisibleChanged: shake()

    transform: Translate {
        NumberAnimation on x {
            id: wobble

            duration: 500
            easing.type: Easing.OutElastic
            from: 24
            running: false
            to: 0
        }
    }
}
