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

    y: 7.3
    z: 6

    FaceCard {
        id: card

        width: 14.5
        height: 6.2
        borderWidth: 0.25
        fontSize: 1.9
        padding: 0.6
        radius: 1.2
    }

    FaceCard {
        x: 6.8
        y: -3
        z: 0.1
        width: 2.8
        height: 2.8
        borderWidth: 0.2
        color: root.seconds <= 3 ? Theme.red : Theme.ink
        padding: 0.4
        radius: 1.4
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
