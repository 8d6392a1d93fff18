pragma ComponentBehavior: Bound
import QtQuick
import Zib.Games.Common
import Zib.Games.Reaction
import Zib.Room

// Lies over the room's own tiles.
Item {
    id: screen

    readonly property bool isAlone: playerLayouts.uidsBySlot.length === 0

    anchors.fill: parent

    UIReactionTimeController {
        id: game

        countdown: rounds.countdown
        layouts: playerLayouts
        playAgainButton: playAgain
        roundAnimation: rounds.roundAnimation
        syncGroup: sync
        timer: light
        winConfetti: rounds.winConfetti
    }

    ReactionTimePlayerLayouts {
        id: playerLayouts
    }

    GameGrid {
        anchors.fill: parent
        layouts: playerLayouts

        GameSlot {
            id: slot

            ScoreMarks {
                // Clear of the buttons at the top, the light in the middle and the toolbar.
                anchors.bottomMargin: Math.max(0, slot.y + slot.height - 1170)
                badgeInset: Qt.point(slot.x === 0 ? slot.width - 84 : 20, slot.y === 0 ? 140 : 20)
                points: game.points
                uid: slot.uid
            }
        }
    }

    Item {
        objectName: CurrentRoom.room.selfuid
        width: parent.width
        height: 1170
        visible: screen.isAlone

        ScoreMarks {
            badgeInset: Qt.point(38, 140)
            points: game.points
            uid: CurrentRoom.room.selfuid
        }
    }

    ReactionLight {
        id: light

        // Between the faces.
        y: screen.isAlone ? 50 : playerLayouts.uidsBySlot.length > 4 ? 270 : 500
        anchors.horizontalCenter: parent.horizontalCenter
        counter: game.counter
        instructions: game.mouthOpenInstructions
    }

    SyncGroup {
        id: sync

        anchors.centerIn: parent
    }

    PlayAgainButton {
        id: playAgain

        y: 615

        points: game.points

        onClicked: game.onTapPlayAgain()
    }

    RoundOverlay {
        id: rounds

        roundText: game.roundText
    }
}
