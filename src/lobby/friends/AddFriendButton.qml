import QtQuick
import Zib.Lobby
import Zib.Ui

// For the video tile of a player who is no friend yet. Once asked, it says so until the answer comes.
Item {
    property alias userId: request.userId

    implicitWidth: request.isAsked ? accept.width : request.isOffered ? button.width : pending.width
    implicitHeight: request.isAsked ? accept.height : request.isOffered ? button.height : pending.height

    IconButton {
        id: button

        objectName: "addFriendButton"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        color: Theme.pink
        iconName: "person-add"
        size: 76
        text: qsTr("Add as a friend")
        visible: request.isOffered && !request.isAsked

        onClicked: request.onTapInviteFriend()
    }
    PillButton {
        id: accept

        objectName: "acceptButton"
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        iconName: "plus"
        small: true
        // Their request waits: the tile says so, as the popup and the lists do.
        text: qsTr("Accept")
        visible: request.isAsked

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
