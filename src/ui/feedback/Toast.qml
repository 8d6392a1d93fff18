import QtQuick
import Zib.Ui

// A short notice that drops in at the top of its parent and leaves by itself. Taps pass through it.
Card {
    id: toast

    property alias text: label.text
    property int duration: 3000

    function show(message: string) {
        text = message;
        timeout.restart();
    }

    y: 40 * opacity
    anchors.horizontalCenter: parent.horizontalCenter
    width: label.width + 80
    height: label.height + 48
    border.color: Theme.violet
    border.width: 3
    color: Theme.ink
    opacity: timeout.running ? 1 : 0
    radius: 44
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
        }
    }

    Timer {
        id: timeout

        interval: toast.duration
    }

    Paragraph {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, 590)
        font.pixelSize: 30
        maximumLineCount: 4

        Accessible.role: Accessible.AlertMessage
    }
}
