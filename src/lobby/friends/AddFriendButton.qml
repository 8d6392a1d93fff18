import QtQuick
import Zib.Lobby
import Zib.Ui

// For the video tile of a player who is no friend yet.
PillButton {
    property alias userId: request.userId

    objectName: "addFriendButton"
    iconName: "plus"
    small: true
    text: qsTr("Add")
    visible: request.isOffered

    Accessible.name: qsTr("Add as a friend")

    onClicked: request.onTapInviteFriend()

    FriendRequest {
        id: request
    }
}
