import QtQuick
import Zib.Games.Common
import Zib.Games.Reaction
import Zib.Room
import Zib.Room.Face

Item {
    id: scene

    readonly property bool isTeller: game.turnUid === CurrentRoom.room.selfuid
    readonly property bool isPicking: game.phase === UIBadJokesController.Picking
    readonly property bool isLaughPhase: game.phase === UIBadJokesController.Picked || game.phase === UIBadJokesController.Telling
    readonly property bool hasLaughed: Array.from(game.laughers).includes(CurrentRoom.room.selfuid)

    anchors.fill: parent

    UIBadJokesController {
        id: game

        badJokesTooltips: picker.toolTip
        countdown: rounds.countdown
        faces: faces
        jokesController: jokes
        laughDetection: laughDetection
        numOfRoundsPerPlayer: 2
        playAgainButton: playAgainButton
        roundAnimation: rounds.roundAnimation
        winConfetti: rounds.winConfetti
    }

    JokesController {
        id: jokes

        maskController: maskController
    }

    BadJokesARMaskController {
        id: maskController

        masks: Costumes.names
    }

    LaughDetection {
        id: laughDetection
    }

    FacesController {
        id: faces

        FaceController {
            WornCostume {
                name: maskController.shownMask
            }
            LaughCard {
                objectName: "youLaughedFaceAsset"
                visible: scene.hasLaughed && game.isGameInProgress
            }
        }
    }

    Stage {
        id: stage

        points: game.points
        selfieStreams: game.selfieStreams
        // Tall, and cut from high in the picture, so that the hats fit.
        // Enough of the top stays for the tallest hat.
        starTopShare: 0.1
        starWidth: hasTwoRows ? 380 : 420

        SoundButtons {
            x: 32
            y: 230
            width: stage.width - 2 * x
        }
    }

    StageCard {
        objectName: "pickingJoke"
        hint: qsTr("%1 is picking a joke…").arg(CurrentRoom.room.namesByUid[game.turnUid] || qsTr("Your friend"))
        stage: stage
        text: qsTr("Poker face on!")
        visible: scene.isPicking && !scene.isTeller
    }

    StageCard {
        objectName: "tryNotToLaugh"
        hint: scene.hasLaughed ? qsTr("That's a point for the teller") : qsTr("Even a smile counts")
        stage: stage
        text: scene.hasLaughed ? qsTr("You laughed! 😂") : qsTr("Try not to laugh!")
        visible: !scene.isTeller && (scene.isLaughPhase || scene.hasLaughed && game.isGameInProgress)
    }

    StageCard {
        objectName: "selectedJokeGroup"
        hint: jokes.selectedJoke ? "" : qsTr("Make them laugh")
        lineName: "selectedJoke"
        stage: stage
        text: jokes.selectedJoke || qsTr("Tell one of your own!")
        visible: scene.isTeller && (scene.isLaughPhase || scene.isPicking && !jokes.isChoosing)
    }

    TimerBar {
        objectName: "progressBarSmall"
        y: stage.panel.y + stage.panel.height - height / 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        height: 28
        running: scene.isPicking && !scene.isTeller
        seconds: 20

        onEnded: game.OnTimerEnd20Seconds()
    }

    TimerBar {
        objectName: "progressBarMiddle"
        y: stage.panel.y + stage.panel.height - height / 2 + 4
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
        running: game.phase === UIBadJokesController.Telling
        seconds: 15

        onEnded: game.OnTimerEnd15Seconds()
    }

    JokePicker {
        id: picker

        jokes: jokes

        onTimeUp: game.OnTimerEnd20Seconds()
    }

    PlayAgainButton {
        id: playAgainButton

        y: stage.panel.y + (stage.panel.height - height) / 2 + 12

        points: game.points

        onClicked: game.onTapPlayAgain()
    }

    RoundOverlay {
        id: rounds

        roundText: game.roundText
    }
}
