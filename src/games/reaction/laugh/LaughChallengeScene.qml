import QtQuick
import Zib.Games.Common
import Zib.Games.Reaction
import Zib.Room.Face
import Zib.Ui

Item {
    anchors.fill: parent

    UILaughChallengeController {
        id: game

        blackVideoBG: cinema
        countdown: rounds.countdown
        faces: faceObjects
        layouts: playerLayouts
        loadingVideoAnimation: spinner
        numOfRoundsPerPlayer: 2
        playAgainButton: playAgain
        roundAnimation: rounds.roundAnimation
        syncGroup: sync
        videoPlayer: video
        winConfetti: rounds.winConfetti
        youLaughedFaceAsset: tears
    }

    LaughChallengePlayerLayouts {
        id: playerLayouts
    }

    FacesController {
        id: faceObjects

        FaceController {
            LaughTears {
                id: tears
            }
        }
    }

    Backdrop {
        id: cinema

        objectName: "blackVideoBG"
        anchors.fill: parent
        plain: true
        visible: false

        InputBlocker {
        }

        Title {
            objectName: tears.visible ? "youLaughed" : "heading"
            y: 78 - height / 2
            anchors.horizontalCenter: parent.horizontalCenter
            color: tears.visible ? Theme.yellow : Theme.white
            text: tears.visible ? qsTr("You laughed!") : playAgain.visible ? qsTr("That's a wrap!") : qsTr("Don't laugh!")
        }

        Plate {
            id: screen

            x: Theme.margin
            y: 140
            width: parent.width - 2 * x
            height: width * 3 / 4
            color: Theme.ink
            radius: Theme.radius

            Emoji {
                y: 70
                anchors.horizontalCenter: parent.horizontalCenter
                size: 170
                text: playAgain.visible ? "🏆" : "🍿"
                visible: !video.visible || !video.hasImage
            }
            VideoView {
                id: video

                objectName: "videoPlayer"
                anchors.centerIn: parent
                width: Math.min(screen.width, screen.height * proportion)
                height: width / proportion
                radius: screen.radius
                visible: false
            }
            Spinner {
                id: spinner

                objectName: "loadingVideoAnimation"
                y: 346
                anchors.horizontalCenter: parent.horizontalCenter
                opacity: sync.visible ? 0 : 1
                visible: false
            }
            SyncGroup {
                id: sync

                y: 330
                anchors.horizontalCenter: parent.horizontalCenter
            }
            PlayAgainButton {
                id: playAgain

                y: 330

                points: game.points

                onClicked: game.onTapPlayAgain()
            }
        }

        Audience {
            x: Theme.margin
            y: 680
            width: screen.width
            height: 1160 - y
            isFaceMissing: game.isFaceMissing
            layouts: playerLayouts
            points: game.points
        }
    }

    RoundOverlay {
        id: rounds

        roundText: game.roundText
    }
}
