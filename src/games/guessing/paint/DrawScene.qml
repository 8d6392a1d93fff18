import QtQuick
import Zib.Games.Common
import Zib.Games.Guessing
import Zib.Room.Face
import Zib.Ui

WordStage {
    id: screen

    // Alone, the player's own tile fills the screen until somebody joins.
    readonly property rect easel: stage.visible ? stage.star : Qt.rect(0, 0, width, 1020)

    areBlanksSpaced: true
    blanks: nosePaint.wordToUnderlines(nosePaint.word)
    guesserHint: qsTr("Shout what they are painting!")
    performerHint: qsTr("Paint it, then tap who gets it")

    game: UIDrawController {
        id: nosePaint

        countdown: screen.countdown
        draw: draw
        faces: faces
        numOfRoundsPerPlayer: 2
        playAgainButton: screen.playAgainButton
        roundAnimation: screen.roundAnimation
        totalTime: 45
        winConfetti: screen.winConfetti
        words: ["Sun", "House", "Fish", "Heart", "Snake", "Umbrella", "Ice cream", "Snowman", "Balloon", "Ladder", "Rainbow", "Glasses"]
    }

    onSlotTapped: uid => nosePaint.onTapPlayerScoreboard(uid)

    Draw {
        id: draw

        brush: brush
    }

    FacesController {
        id: faces

        FaceBrush {
            id: brush

            color: tools.paint
            tip: nose
        }
        FaceController {
            id: anchor

            FaceLandmark {
                id: nose

                // Shows where a stroke would begin.
                FaceSprite {
                    width: 1.5
                    billboard: true
                    source: "nose-ring.svg"
                    visible: draw.areDrawElementsShown
                }
            }
        }
    }

    Item {
        width: screen.width
        height: screen.stage.visible ? screen.stage.panel.y : screen.height
        visible: draw.areDrawElementsShown

        Pressable {
            objectName: "drawBackground"
            anchors.fill: parent
            radius: 0
            text: qsTr("Start or stop painting")

            onClicked: draw.onTapDrawBackground()
        }

        PaintTools {
            id: tools

            x: 22
            y: screen.easel.y + (screen.easel.height - height) / 2 - 20
            draw: draw
            isPainting: brush.painting
        }

        Tooltip {
            objectName: "tapAnywhereTooltips"
            y: screen.stage.visible ? 90 : 150
            anchors.horizontalCenter: parent.horizontalCenter
            maximumWidth: 360
            text: anchor.hasFace ? qsTr("Tap anywhere, and paint with your nose!") : qsTr("Show your face to paint")
            visible: nosePaint.isTapAnywhereTipShown || !anchor.hasFace
        }
    }

    PromptCard {
        objectName: "singlePlayerUI"
        x: screen.stage.panel.x
        y: screen.stage.visible ? screen.stage.panel.y : 970
        width: screen.stage.panel.width
        height: screen.stage.panel.height
        lineName: "singlePlayerWordToDraw"
        text: nosePaint.singlePlayerWordToDraw
        visible: nosePaint.playsAlone

        IconButton {
            objectName: "onTapRefreshWord"
            y: -24
            anchors.right: parent.right
            anchors.rightMargin: 24
            color: Theme.violet
            iconName: "refresh"
            text: qsTr("Another word")

            onClicked: {
                draw.clearPaints();
                nosePaint.onTapRefreshWord();
            }
        }
    }
}
