pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zib.Lobby
import Zib.Ui

// A UserCell on a white surface. Its name is the user's id.
Item {
    id: row

    required property UserCell cell

    objectName: cell.userId
    implicitHeight: cell.rowHeight + 32

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.spacing

        Pressable {
            objectName: "profilePhoto"
            enabled: row.cell.isPhotoTappable
            text: enabled ? qsTr("Message %1").arg(row.cell.fullName) : ""

            background: Photo {
                size: 104
                url: row.cell.urlPhoto
            }

            onClicked: row.cell.onTapProfilePhoto()

            Plate {
                objectName: "greenDot"
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: 34
                height: width
                border.color: Theme.white
                border.width: 4
                color: Theme.online
                radius: width / 2
                visible: row.cell.greenDot
            }
            NotificationDot {
                objectName: "messageNotification"
                count: row.cell.messages
            }
        }

        Column {
            spacing: 2

            Layout.fillWidth: true

            Label {
                objectName: "fullName"
                width: parent.width
                color: Theme.ink
                font.pixelSize: Theme.fontBody
                text: row.cell.fullName
                visible: row.cell.members.length === 0
            }
            // A row that carries a channel's friends opens the chat with whichever of them is tapped.
            Repeater {
                model: row.cell.members

                delegate: Pressable {
                    id: member

                    required property var modelData

                    objectName: modelData.userId
                    width: parent.width
                    pressedScale: 0.98
                    text: qsTr("Message %1").arg(modelData.name)

                    onClicked: row.cell.onTapMember(member.modelData.userId)

                    contentItem: Row {
                        spacing: 10

                        Label {
                            width: Math.min(implicitWidth, member.width - 60)
                            color: Theme.ink
                            font.pixelSize: 28
                            maximumLineCount: 1
                            text: member.modelData.name
                        }
                        Badge {
                            objectName: "messages"
                            anchors.verticalCenter: parent.verticalCenter
                            size: 30
                            text: member.modelData.messages
                            visible: member.modelData.messages > 0
                        }
                    }
                }
            }
            Row {
                spacing: 14

                Label {
                    objectName: "username"
                    width: Math.min(implicitWidth, 220)
                    color: Theme.mutedText
                    font.pixelSize: Theme.fontSmall
                    maximumLineCount: 1
                    text: row.cell.username
                    visible: text !== ""
                }
                Label {
                    objectName: "isOnlineText"
                    color: Theme.goodText
                    font.pixelSize: Theme.fontSmall
                    text: row.cell.isOnlineText
                    visible: text !== ""
                }
            }
        }

        UserOffer {
            cell: row.cell
        }
    }
}
