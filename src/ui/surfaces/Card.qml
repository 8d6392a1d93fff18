import QtQuick
import Zib.Ui

// A rounded surface that stands `depth` above a hard shadow.
Plate {
    id: card

    property real depth: 7

    color: Theme.white
    radius: Theme.radius

    Plate {
        y: card.depth
        z: -1
        width: card.width
        height: card.height
        color: Theme.shadow
        radius: card.radius
        visible: card.depth > 0
    }
}
