pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Common
import Zib.Lobby
import Zib.Room.Recording

// All that lies over the live video between games. LobbyBackground goes behind the video.
Item {
    id: lobby

    required property GamesController hub
    required property UIGameInstructionsController instructions
    required property RecordButton recordButton
    required property bool isLutBarOpen
    property LobbyOverlay overlay
    readonly property bool hasGroupBackground: overlay?.hasGroupBackground ?? false

    signal accountForgotten
    signal lutBarDismissed

    onAccountForgotten: renewal.start()

    LobbyHosts {
    }
    UIDeepLinkController {
    }

    // Each account gets an overlay of its own, so that no list, conversation or late reply outlasts a sign-out.
    Timer {
        id: renewal

        interval: 0

        onTriggered: {
            accounts.model = 0;
            accounts.model = 1;
        }
    }
    Repeater {
        id: accounts

        model: 1

        onItemAdded: (index, item) => lobby.overlay = item as LobbyOverlay

        LobbyOverlay {
            width: lobby.width
            height: lobby.height
            hub: lobby.hub
            instructions: lobby.instructions
            isLutBarOpen: lobby.isLutBarOpen
            recordButton: lobby.recordButton

            onAccountForgotten: lobby.accountForgotten()
            onLutBarDismissed: lobby.lutBarDismissed()
        }
    }
    DebugOverlay {
        anchors.fill: parent
        z: 1
    }
}
