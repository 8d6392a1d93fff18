import QtQuick
import Zib.Games.Common
import Zib.Room.Face

// The players stay in the room's tiles, and the buttons lie over them.
Item {
    anchors.fill: parent

    UIDodgeballController {
        id: game

        faces: faces
        layouts: layouts
    }

    DodgeballPlayerLayouts {
        id: layouts
    }

    FacesController {
        id: faces

        FaceController {
            id: anchor
        }
        FireBall {
            id: launcher

            target: anchor

            ballTemplate: Ball {
                id: ball

                width: 5.5
                source: "tennis-ball.svg"

                NumberAnimation on rotation {
                    duration: 900
                    to: 540
                }
                NumberAnimation on scale {
                    duration: 300
                    easing.overshoot: 4
                    easing.type: Easing.InBack
                    running: ball.isLeaving
                    to: 0
                }
            }
        }
    }

    GameGrid {
        anchors.fill: parent
        layouts: layouts

        DodgeballSlot {
        }
    }

    Column {
        objectName: "practice"
        y: 930
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        visible: game.isGameInProgress && layouts.uidsBySlot.length === 0

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Warm up: throw one, and duck!")
        }
        ThrowButtons {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 128
            targetName: qsTr("yourself")

            onCenterTapped: launcher.fireCenter()
            onLeftTapped: launcher.fireLeft()
            onRightTapped: launcher.fireRight()
        }
    }
}
