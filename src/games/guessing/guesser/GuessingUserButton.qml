import QtQuick
import Zib.Core
import Zib.Ui

// One player in the selector's list.
Pressable {
    id: row

    required property var modelData

    objectName: "guesser" + modelData.uid
    height: 112
    pressedScale: 0.98
    radius: 32
    text: modelData.name

    background: Plate {
        color: row.hovered ? Theme.lilac : Theme.mist
        radius: row.radius
    }

    RemotePicture {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        radius: size / 2
        size: 84
        url: row.modelData.profileImage
    }

    Column {
        x: 120
        anchors.verticalCenter: parent.verticalCenter
        width: arrow.x - x - 12

        Label {
            objectName: "nameText"
            width: parent.width
            color: Theme.ink
            text: row.text
        }
        Label {
            objectName: "usernameText"
            width: parent.width
            color: Theme.mutedText
            font.pixelSize: Theme.fontSmall
            text: row.modelData.username
        }
    }

    Icon {
        id: arrow

        x: row.width - width - 24
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.violet
        name: "forward"
        size: 40
    }
}
