import QtQuick
import Zib.Core
import Zib.DesktopScreens
import Zib.Engine
import Zib.Games.Common
import Zib.Lobby
import Zib.Room
import Zib.Room.Face
import Zib.Room.Filters
import Zib.Room.Recording
import Zib.Startup

// Back to front: the video room, the game, the lobby, the hub, the sign-in screens, a recording, the warnings.
Item {
    FacePicture {}

    // What a recording shows.
    Item {
        id: stage

        anchors.fill: parent

        LobbyBackground {
            anchors.fill: parent
            isGroup: lobby.hasGroupBackground
        }

        RoomView {
            anchors.fill: parent
            isLutBarOpen: filters.controller.isBarOpen

            addFriendButton: AddFriendButton {
            }
        }

        SceneLayer {
            anchors.fill: parent
        }
    }

    ColorFilters {
        id: filters

        anchors.fill: parent
        visible: lobby.overlay?.visible ?? false
    }

    Lobby {
        id: lobby

        anchors.fill: parent
        hub: hubLayer.hub
        instructions: hubLayer.instructions
        isLutBarOpen: filters.controller.isBarOpen
        recordButton: recording.button

        onAccountForgotten: recording.video.StopRecording()
        onLutBarDismissed: filters.controller.enableLUTBar(false)
    }

    HubLayer {
        id: hubLayer

        anchors.fill: parent
        isLutBarOpen: filters.controller.isBarOpen
    }

    RoomSplash {
        anchors.fill: parent
    }

    StartupScreens {
        anchors.fill: parent
    }

    Recording {
        id: recording

        anchors.fill: parent
        stage: stage
    }

    DesktopScreens {
        anchors.fill: parent
    }

    ConnectionWarning {
        anchors.fill: parent
    }
}
