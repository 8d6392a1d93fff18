pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Common
import Zib.Lobby

// All that lies over the live video between games. LobbyBackground goes behind the video.
Item {
    id: lobby

    required property GamesController hub
    required property UIGameInstructionsController instructions
    // Goes in the middle of the toolbar.
    property Component recordButton
    readonly property bool hasGroupBackground: (overlay.item as LobbyOverlay)?.hasGroupBackground ?? false

    signal lutBarDismissed

    // Each account gets an overlay of its own, so that no list, conversation or late reply outlasts a sign-out.
    function renew() {
        overlay.active = false;
        overlay.active = true;
    }

    UIDeepLinkController {
    }

    Loader {
        id: overlay

        anchors.fill: parent

        sourceComponent: LobbyOverlay {
            hub: lobby.hub
            instructions: lobby.instructions
            recordButton: lobby.recordButton

            onAccountForgotten: Qt.callLater(lobby.renew)
            onLutBarDismissed: lobby.lutBarDismissed()
        }
    }
}
