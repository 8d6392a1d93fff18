import QtQuick
import Zib.Room.Face

// What a laugh hangs on the player's face, for all to see.
FaceObject {
    visible: false

    FaceSprite {
        y: 0.2
        z: 4.5
        width: 22
        source: "tears.svg"
    }
    FaceCard {
        y: 8
        z: 5.5
        width: 15
        height: 5.4
        color: "#ff00e5"
        radius: 2.7
        rotation: -6
        text: qsTr("HA HA!")
    }
}
