import QtQuick
import Zib.Ui

// What shows between and behind the video tiles.
Rectangle {
    id: background

    required property bool isGroup

    objectName: "selfiesBackground"
    color: "black"

    Backdrop {
        objectName: "background01"
        anchors.fill: parent
        plain: true
        visible: background.isGroup
    }
}
