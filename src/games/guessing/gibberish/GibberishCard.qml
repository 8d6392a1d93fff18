import QtQuick
import Zib.Room.Face
import Zib.Ui

// The card on the forehead, with a disc for the seconds on its corner.
FaceObject {
    id: root

    property alias text: card.text
    property alias color: card.color
    property alias textColor: card.textColor
    // No disc shows while it is negative.
    property int seconds: -1

    // The card is edge-on after 0.2 seconds, which is the time to change it.
    function flip() {
        flipping.restart();
    }

    y: 10
    z: 6

    FaceCard {
        id: card

        width: 19
        height: 9.5
        fontSize: 2.6
    }

    FaceCard {
        x: 8.8
        y: 4.5
        z: 0.1
        width: 4
        height: 4
        borderWidth: 0.25
        color: root.seconds <= 3 ? Theme.red : Theme.ink
        padding: 0.6
        radius: 2
        text: root.seconds
        visible: root.seconds >= 0
    }

    SequentialAnimation {
        id: flipping

        NumberAnimation {
            duration: 200
            easing.type: Easing.InQuad
            from: 0
            property: "turn"
            target: root
            to: 90
        }
        NumberAnimation {
            duration: 250
            easing.type: Easing.OutQuad
            from: -90
            property: "turn"
            target: root
            to: 0
        }
    }
}
