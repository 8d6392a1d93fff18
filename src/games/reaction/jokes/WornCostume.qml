import QtQuick
import Zib.Games.Reaction
import Zib.Room.Face

// A mask on the tracked head; none when `name` is "".
FaceSprite {
    property string name
    readonly property var costume: Costumes.all[name]

    objectName: "wornCostume"
    y: costume?.y ?? 0
    z: costume?.z ?? 0
    width: costume?.width ?? 0
    billboard: costume?.isRound ?? false
    source: name ? Costumes.drawing(name) : ""
    visible: name !== ""
}
