import QtQuick
import Zib.Games.Reaction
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
    LaughCard {
    }
}
