import QtQuick
import Zib.Core
import Zib.DesktopScreens
import Zib.Engine
import Zib.Games.Common
import Zib.Lobby
import Zib.Room
import Zib.Room.Face
import Zib.Startup

// Back to front: the video room, the game, the lobby, the hub, the sign-in screens, the warnings.
Item {
    FacePicture {}

    LobbyBackground {
        anchors.fill: parent
        isGroup: lobby.hasGroupBackground
    }

    RoomView {
        anchors.fill: parent

        addFriendButton: AddFriendButton {
        }
    }

    SceneLayer {
        anchors.fill: parent
    }

    Lobby {
        id: lobby

        anchors.fill: parent
        hub: hubLayer.hub
        instructions: hubLayer.instructions
    }

    HubLayer {
        id: hubLayer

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
