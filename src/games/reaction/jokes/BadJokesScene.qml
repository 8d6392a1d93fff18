import QtQuick
import Zib.Games.Common
import Zib.Games.Reaction
import Zib.Room
import Zib.Room.Face
import Zib.Ui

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
        countdown: countdown
        faces: faces
        jokesController: jokes
        laughDetection: laughDetection
        numOfRoundsPerPlayer: 2
        playAgainButton: playAgainButton
        roundAnimation: roundAnimation
        winConfetti: winConfetti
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
            FaceCard {
                objectName: "youLaughedFaceAsset"
                y: 7.5
                z: 5
                width: 19
                height: 6
                color: Theme.pink
                rotation: -6
                text: qsTr("HA HA!")
                textColor: Theme.white
                visible: scene.hasLaughed && game.isGameInProgress
            }
        }
    }

    Stage {
        id: stage

        points: game.points
        selfieStreams: game.selfieStreams
        // Tall, and cut from high in the picture, so that the hats fit.
        starTopShare: 0.28
        starWidth: hasTwoRows ? 380 : 420

        SoundButtons {
            x: 32
            y: 230
            width: stage.width - 2 * x
        }
    }

    PanelCard {
        objectName: "pickingJoke"
        hint: qsTr("%1 is picking a joke…").arg(CurrentRoom.room.namesByUid[game.turnUid] || qsTr("Your friend"))
        panel: stage.panel
        text: qsTr("Poker face on!")
        visible: scene.isPicking && !scene.isTeller
    }

    PanelCard {
        objectName: "tryNotToLaugh"
        hint: scene.hasLaughed ? qsTr("That's a point for the teller") : qsTr("Even a smile counts")
        panel: stage.panel
        text: scene.hasLaughed ? qsTr("You laughed! 😂") : qsTr("Try not to laugh!")
        visible: !scene.isTeller && (scene.isLaughPhase || scene.hasLaughed && game.isGameInProgress)
    }

    PanelCard {
        objectName: "selectedJokeGroup"
        hint: jokes.selectedJoke ? "" : qsTr("Make them laugh")
        lineName: "selectedJoke"
        panel: stage.panel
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

        onClicked: game.onTapPlayAgain()
    }

    RoundBanner {
        id: roundAnimation

        text: game.roundText
    }

    StartCountdown {
        id: countdown
    }

    Confetti {
        id: winConfetti
    }

    component PanelCard: PromptCard {
        required property rect panel

        x: panel.x
        y: panel.y
        width: panel.width
        height: panel.height
    }
}
