import QtQuick
import Zib.Games.Common
import Zib.Games.Guessing
import Zib.Room.Face
import Zib.Ui

GuesserStage {
    id: screen

    canPlayAgain: whatAmI.candidates.rows.length > 1
    guesserHint: qsTr("Listen to the clues")
    guesserText: qsTr("Guess what you are!")
    judgeHint: qsTr("Give clues, but never the word")
    tapHint: qsTr("Tap anywhere to turn into something!")

    game: UIWhatAmIController {
        id: whatAmI

        defaultFaces: Object.keys(WhatAmIObjects.pictures)
        faces: faces
        totalTime: 60

        onWornObjectChanged: changing.restart()
    }

    FacesController {
        id: faces

        FaceController {
            id: anchor

            FaceText {
                id: worn

                y: 5.5
                z: 6
                width: 13
                billboard: true
                hiddenFromWearer: whatAmI.isGuesser && !screen.isJudged
                text: WhatAmIObjects.pictures[whatAmI.wornObject] ?? ""
                visible: text !== ""
            }
        }
    }

    Pressable {
        objectName: "screenTapObjectChange"
        anchors.fill: parent
        radius: 0
        text: qsTr("Next object")

        onClicked: whatAmI.onTapScreenChangeObject()
    }

    // With no face to wear it, a tap still shows something.
    Emoji {
        anchors.centerIn: parent
        scale: worn.scale
        size: 280
        text: worn.text
        visible: !anchor.hasFace
    }

    Caption {
        y: 150
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Show your face to wear it")
        visible: !anchor.hasFace && worn.visible
    }

    Title {
        id: name

        objectName: "singlePlayerObjectText"
        y: 990
        width: parent.width
        font.pixelSize: 88
        scale: worn.scale
        text: whatAmI.wornObject
    }

    SequentialAnimation {
        id: changing

        PropertyAction {
            property: "opacity"
            target: name
            value: 1
        }
        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutBack
            from: 0.3
            property: "scale"
            target: worn
            to: 1
        }
        NumberAnimation {
            duration: 2500
            easing.type: Easing.InExpo
            property: "opacity"
            target: name
            to: 0
        }
    }
}
