pragma ComponentBehavior: Bound
import QtQuick
import Zib.Lobby
import Zib.Ui

// A table's name and its six seats. Its own name is the channel's id.
Item {
    id: table

    required property TableCell cell

    objectName: cell.channelId
    height: 202

    Plate {
        anchors.fill: parent
        anchors.bottomMargin: 16
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        color: Theme.mist
        radius: Theme.radius

        Label {
            objectName: "tableNameText"
            x: 28
            y: 22
            width: parent.width - 2 * x
            color: Theme.ink
            maximumLineCount: 1
            text: table.cell.channelName
        }
        Row {
            objectName: "userPhotoContainer"
            x: 28
            y: 86
            spacing: 4

            Repeater {
                model: 6

                Plate {
                    id: seat

                    required property int index
                    readonly property bool isTaken: index < table.cell.seats.length

                    objectName: "seat" + index
                    width: 68
                    height: width
                    border.color: Theme.grey
                    border.width: isTaken ? 0 : 3
                    radius: width / 2

                    Photo {
                        objectName: "member"
                        anchors.fill: parent
                        url: table.cell.seats[seat.index] ?? ""
                        visible: seat.isTaken
                    }
                }
            }
        }
        PillButton {
            objectName: "onTapJoinTable"
            anchors.right: parent.right
            anchors.rightMargin: 24
            y: 84
            width: 168
            lit: !table.cell.isFull
            small: true
            text: table.cell.isFull ? qsTr("Full") : qsTr("Sit")

            onClicked: table.cell.onTapJoinTable()
        }
    }
}
