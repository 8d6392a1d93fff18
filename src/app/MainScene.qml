import QtQuick
import Zib.Core
import Zib.DesktopScreens
import Zib.Engine
import Zib.Games.Common
import Zib.Room
import Zib.Room.Face
import Zib.Startup

// Back to front: the video room, the game, the hub, the lobby, the sign-in screens, the warnings.
Item {
    FacePicture {}

    RoomView {
        anchors.fill: parent
    }

    SceneLayer {
        anchors.fill: parent
    }

    // Until the lobby brings the whole toolbar.
    MicrophoneButton {
        x: 187
        y: 1186
    }

    HubLayer {
        anchors.fill: parent
    }

    RoomSplash {
        anchors.fill: parent
    }

    StartupScreens {
        anchors.fill: parent
    }

    DesktopScreens {
        anchors.fill: parent
    }

    ConnectionWarning {
        anchors.fill: parent
    }
}
