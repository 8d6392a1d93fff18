import QtQuick
import Zib.Lobby
import Zib.Ui

// For the video tile of a player who is no friend yet.
IconButton {
    property alias userId: request.userId

    objectName: "addFriendButton"
    color: Theme.pink
    iconName: "person-add"
    size: 76
    text: qsTr("Add as a friend")
    visible: request.isOffered

    onClicked: request.onTapInviteFriend()

    FriendRequest {
        id: request
    }
}
