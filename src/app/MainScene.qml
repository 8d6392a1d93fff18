import QtQuick
import Zib.Core
import Zib.DesktopScreens
import Zib.Engine
import Zib.Room.Face

// Back to front: the video room, the game, the hub, the lobby, the sign-in screens, the warnings.
Item {
    FacePicture {}

    SceneLayer {
        anchors.fill: parent
    }

    DesktopScreens {
        anchors.fill: parent
    }

    ConnectionWarning {
        anchors.fill: parent
    }
}
