import QtQuick
import Zib.Lobby
import Zib.Ui

// For the video tile of a player who is no friend yet. Once asked, it says so until the answer comes.
Item {
    property alias userId: request.userId

    implicitWidth: request.isOffered ? button.width : pending.width
    implicitHeight: request.isOffered ? button.height : pending.height

    IconButton {
        id: button

        objectName: "addFriendButton"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        color: Theme.pink
        iconName: "person-add"
        size: 76
        text: qsTr("Add as a friend")
        visible: request.isOffered

        onClicked: request.onTapInviteFriend()
    }
    Plate {
        id: pending

        objectName: "pending"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: label.implicitWidth + 48
        height: 64
        color: Theme.glass
        radius: height / 2
        visible: request.isPending

        Label {
            id: label

            anchors.centerIn: parent
            text: qsTr("Pending")
        }
    }
    FriendRequest {
        id: request
    }
}
