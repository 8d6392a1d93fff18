import QtQuick
import Zib.Games.Common

// The place of one player in a GameGrid.
Item {
    required property int index
    required property string modelData
    readonly property string uid: modelData
    readonly property rect area: parent ? (parent as GameGrid).areaOf(index) : Qt.rect(0, 0, 0, 0)

    objectName: uid
    x: area.x
    y: area.y
    width: area.width
    height: area.height
    visible: uid !== ""
}
