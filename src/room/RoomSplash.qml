import QtQuick
import Zib.Room
import Zib.Ui

// Covers the room and the lobby while the camera starts and the first channel is joined.
Backdrop {
    id: splash

    objectName: "loadingSplash"
    opacity: CurrentRoom.room.loadingSplash ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        enabled: splash.opacity > 0

        NumberAnimation {
            duration: Theme.normal
        }
    }

    InputBlocker {
    }

    Logo {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
    }

    Spinner {
        id: spinner

        anchors.horizontalCenter: parent.horizontalCenter
        y: 860
    }

    Paragraph {
        objectName: "splashScreenText"
        x: Theme.pageMargin
        anchors.top: spinner.bottom
        anchors.topMargin: Theme.spacing
        width: parent.width - 2 * x
        color: Theme.softText
        text: CurrentRoom.room.splashScreenText
    }
}
