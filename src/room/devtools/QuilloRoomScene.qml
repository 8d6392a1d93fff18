import QtQuick
import Zib.Room
import Zib.Room.DevTools
import Zib.Room.Face
import Zib.Ui

// The demo's room: the players, and a way out that can be dragged off their faces.
Item {
    FacePicture {
    }

    RoomView {
        anchors.fill: parent
    }

    PillButton {
        id: leave

        objectName: "LeaveButton"
        x: (parent.width - width) / 2
        y: 1182
        iconName: "leave"
        text: qsTr("Leave")

        onClicked: QuilloButtonHandler.onButtonClicked(leave)

        QuilloUIElementDragger {
        }
    }

    RoomSplash {
        anchors.fill: parent
    }
}
