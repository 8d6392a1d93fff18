import QtQuick
import Zib.Room.Face
import Zib.Ui

// Sits on the forehead of a player who has laughed.
FaceCard {
    y: 8
    z: 5.5
    width: 15
    height: 5.4
    color: Theme.pink
    radius: 2.7
    rotation: -6
    text: qsTr("HA HA!")
    textColor: Theme.white
}
