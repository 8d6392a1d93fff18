import QtQuick
import Zib.Room
import Zib.Startup
import Zib.Ui

// Covers the room and the lobby while the camera starts and the first channel is joined.
LoadingSplash {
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
}
