pragma ComponentBehavior: Bound
import QtQuick
import Zib.Room
import Zib.Ui

// The video room: its controllers, and the players from edge to edge. Everything else lies on top of it.
Item {
    id: view

    // Shown on a stranger's tile, with its `userId` property set.
    property Component addFriendButton
    property bool isLutBarOpen: false

    QuilloRoom {
        id: room
    }

    AudioController {
    }

    PlayerLayoutsController {
        id: layouts

        canvasSize: Qt.size(view.width, view.height)
        selfieCameraHeight: view.width * 1334 / 750
    }

    Repeater {
        model: layouts.uidsBySlot.length

        RoomSlot {
            required property int index
            readonly property size area: layouts.isToolBarUnderCamera ? Qt.size(view.width, layouts.selfieCameraHeight) : layouts.canvasSize

            addFriendButton: view.addFriendButton
            // The toolbar lies over the lowest row.
            bottomInset: place.bottom > view.height - 1 ? 160 : 0
            place: PlayerGrid.slotRect(area, layouts.uidsBySlot.length, index)
            uid: layouts.uidsBySlot[index] ?? ""
        }
    }

    Plate {
        objectName: "roomTitleText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 46
        width: title.width + 56
        height: 64
        color: Theme.glass
        radius: height / 2
        visible: title.text !== "" && !view.isLutBarOpen

        Label {
            id: title

            anchors.centerIn: parent
            width: Math.min(implicitWidth, 420)
            text: room.roomTitleText
        }
    }
}
