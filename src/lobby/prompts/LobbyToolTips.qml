import QtQuick
import Zib.Games.Common
import Zib.Lobby
import Zib.Ui

// The first-time tips. They take no taps, and go by themselves.
Item {
    id: tips

    required property UIGameInstructionsController instructions
    required property bool isToolbarShown

    onIsToolbarShownChanged: {
        if (!isToolbarShown)
            instructions.hideLobbyToolTips();
    }

    UIToolTipsController {
        id: controller
    }

    Item {
        anchors.fill: parent
        // A newcomer who waits for the next round of a game must not be asked to pick one.
        visible: tips.instructions.areLobbyToolTipsShown && tips.isToolbarShown && !tips.instructions.isWaitingForOtherPlayers

        Tooltip {
            objectName: "lobbyToolTips"
            x: 722 - width
            y: 1160 - height
            tailPosition: 1 - 67 / width
            text: qsTr("Tap here to play a game!")
        }
        Tooltip {
            objectName: "lutsToolTips"
            x: 730 - width
            y: 146
            tailEdge: Qt.TopEdge
            tailPosition: 1 - 50 / width
            text: qsTr("Try a colour filter")
        }
    }
    Tooltip {
        objectName: "instructionsToolTip"
        x: 132
        y: 78 - height / 2
        tailEdge: Qt.LeftEdge
        text: qsTr("The rules are here")
        visible: controller.isInstructionsToolTipShown && tips.instructions.isInstructionsButtonShown
    }

    Timer {
        interval: 8000
        running: tips.instructions.areLobbyToolTipsShown

        onTriggered: tips.instructions.hideLobbyToolTips()
    }
    Timer {
        interval: 6000
        running: controller.isInstructionsToolTipShown

        onTriggered: controller.hideToolTips()
    }
}
