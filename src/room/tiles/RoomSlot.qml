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
    // A face, whole and with room around it. Where the toolbar lies over the tile, the whole height shows, so that
    // the mouth stays above the buttons.
    minimumShownShare: bottomInset > 0 ? 1 : 0.75

    Loader {
        id: addFriendPlayerWindow

        objectName: "addFriendPlayerWindow"
        // Where the toolbar lies over the tile, its lower corner is the toolbar's, with the record button and the tip
        // over the games button.
        x: slot.width - width - 20
        y: slot.bottomInset > 0 ? 20 : slot.height - height - 20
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
