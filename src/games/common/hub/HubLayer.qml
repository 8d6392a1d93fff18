pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zib.Games.Common
import Zib.Room
import Zib.Ui

// All that the hub shows, which lies over the lobby and over any game.
Item {
    id: hubLayer

    property bool isLutBarOpen: false
    readonly property alias hub: hub
    readonly property alias instructions: instructions

    GamesController {
        id: hub

        closedGameGroup: closedGame
        couldNotLoad: couldNotLoad
        endGameWarning: endGameWarning
        gameLoadingSplash: splash
    }

    UIGameInstructionsController {
        id: instructions
    }

    IconButton {
        objectName: "instructionsButton"
        x: 28
        y: 36
        iconName: "help"
        size: 84
        text: qsTr("How to play")
        visible: instructions.isInstructionsButtonShown && !hubLayer.isLutBarOpen

        onClicked: instructions.areInstructionsShown = true
    }

    Caption {
        id: waiting

        objectName: "waitingForOtherPlayersText"
        y: 150
        anchors.horizontalCenter: parent.horizontalCenter
        // The hub leaves this on for the rest of the game, but it stops being true when the newcomer's first game starts.
        visible: instructions.isWaitingForOtherPlayers && !instructions.isInstructionsButtonShown
        text: qsTr("A game is on. You're in from the next one!")
    }

    InstructionsOverlay {
        objectName: "gameInstructionsGroup"
        anchors.fill: parent
        game: instructions.panel
        visible: instructions.areInstructionsShown

        onDismissed: instructions.areInstructionsShown = false
    }

    GameLoadingSplash {
        id: splash

        objectName: "gameLoadingSplash"
        anchors.fill: parent
        countdown: hub.timeoutCountdownText
        game: instructions.loadingPanel
        isWaitingForZib: hub.isWaitingForZib
        title: instructions.gameTitleText
        topInset: closedGame.visible ? closedGame.y + closedGame.height + 32 : 0
    }

    // The hub shows and hides this. The dialog in it is made when it first shows.
    Item {
        id: endGameWarning

        objectName: "endGameWarning"
        anchors.fill: parent
        visible: false

        Deferred {
            isWanted: endGameWarning.visible

            content: Dialog {
                emoji: "🏁"
                text: CurrentRoom.room.uids.length < 2 ? qsTr("You go back to the room.") : qsTr("It ends for everyone in the room.")
                title: qsTr("End the game?")

                onDismissed: hub.onTapCloseEndGameWarning()

                PillButton {
                    objectName: "onTapEndGameWarning"
                    text: qsTr("End game")

                    Layout.fillWidth: true
                    onClicked: hub.onTapEndGameWarning()
                }
                PillButton {
                    objectName: "onTapCloseEndGameWarning"
                    text: qsTr("Keep playing")
                    variant: PillButton.Soft

                    Layout.fillWidth: true
                    onClicked: hub.onTapCloseEndGameWarning()
                }
            }
        }
    }

    NoticeBanner {
        id: closedGame

        objectName: "closedGameGroup"
        // Over the splash of the next game, above its title; below what a newcomer waits for.
        y: splash.visible ? 48 : waiting.visible ? waiting.y + waiting.height + 24 : 200
        emoji: "🏁"
        text: hub.closedGameText
    }

    NoticeBanner {
        id: couldNotLoad

        objectName: "couldNotLoad"
        emoji: "🙈"
        text: hub.wasPickUnrelayed ? qsTr("Zib can’t be reached, so the game didn’t start. Try again soon.") : qsTr("Not everyone could load it.\nGive it another go!")
    }
}
