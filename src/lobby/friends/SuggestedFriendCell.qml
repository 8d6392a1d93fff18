import QtQuick
import Zib.Lobby
import Zib.Ui

Plate {
    id: card

    required property UserCell cell

    objectName: cell.userId
    width: 212
    height: 284
    color: Theme.mist
    radius: Theme.radius

    Photo {
        y: 22
        anchors.horizontalCenter: parent.horizontalCenter
        size: 110
        url: card.cell.urlPhoto
    }
    Label {
        objectName: "fullName"
        x: 14
        y: 142
        width: card.width - 2 * x
        color: Theme.ink
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        text: card.cell.fullName
    }
    UserOffer {
        y: 190
        anchors.horizontalCenter: parent.horizontalCenter
        cell: card.cell
    }
}
