import QtQuick
import Zib.Lobby
import Zib.Ui

Pressable {
    id: card

    required property RoomCell cell

    objectName: cell.roomId
    width: 212
    height: 220
    opacity: cell.isFull ? 0.55 : 1
    radius: Theme.radius
    text: cell.roomName

    onClicked: cell.onTapJoinRoom()

    Photo {
        id: photo

        width: card.width
        height: 172
        radius: Theme.radius
        url: card.cell.urlPhoto
    }
    Plate {
        anchors.margins: 12
        anchors.right: photo.right
        anchors.top: photo.top
        width: people.width + 24
        height: 42
        color: Theme.glass
        radius: height / 2

        Row {
            id: people

            anchors.centerIn: parent
            spacing: 4

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "person"
                size: 26
            }
            Label {
                objectName: "usersCountText"
                font.pixelSize: 24
                text: card.cell.usersCount
            }
        }
    }
    Label {
        objectName: "channelName"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: card.width
        color: Theme.ink
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        text: card.text

        Accessible.ignored: true
    }
}
