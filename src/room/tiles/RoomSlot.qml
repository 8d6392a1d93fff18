import QtQuick
import Zib.Room

// One place in the room's grid: a player's video, named by their uid, and the offer to add them as a friend.
PlayerVideo {
    id: slot

    required property rect place
    property alias addFriendButton: addFriendPlayerWindow.sourceComponent

    objectName: uid
    x: place.x
    y: place.y
    width: place.width
    height: place.height

    Loader {
        id: addFriendPlayerWindow

        objectName: "addFriendPlayerWindow"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: slot.bottomInset + 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        active: slot.tile.addFriendUserId !== ""
        visible: active
    }

    Binding {
        property: "userId"
        restoreMode: Binding.RestoreNone
        target: addFriendPlayerWindow.item
        value: slot.tile.addFriendUserId
        when: addFriendPlayerWindow.item !== null
    }
}
