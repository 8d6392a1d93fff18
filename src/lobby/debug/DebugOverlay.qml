pragma ComponentBehavior: Bound
import QtQuick
import Zib.Lobby
import Zib.Ui

// For developers: it draws only in debug mode. Taps beside its button pass through.
Item {
    UIDebugController {
        id: debug
    }

    // Made when debug mode is first turned on, beside the toolbar's top right button, which stays free to tap.
    Deferred {
        isWanted: debug.isShown

        content: Row {
            objectName: "debugOverlay"
            anchors.right: parent.right
            anchors.rightMargin: 136
            y: 36
            spacing: 12
            visible: debug.isShown

            Plate {
                anchors.verticalCenter: parent.verticalCenter
                width: frameTime.width + 28
                height: frameTime.height + 12
                color: Theme.glass
                radius: height / 2

                Label {
                    id: frameTime

                    objectName: "frameTime"
                    anchors.centerIn: parent
                    color: Theme.red
                    font.pixelSize: 26
                    text: debug.frameTimeText
                }
            }
            PillButton {
                objectName: "onTapTest"
                small: true
                text: qsTr("Test")
                variant: PillButton.Red

                onClicked: debug.onTapTest()
            }
        }
    }
}
