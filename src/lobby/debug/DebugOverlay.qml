import QtQuick
import Zib.Lobby
import Zib.Ui

// For developers: it draws only in debug mode. Taps beside its button pass through.
Item {
    UIDebugController {
        id: debug
    }

    Column {
        objectName: "debugOverlay"
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 72
        spacing: 8
        visible: debug.isShown

        Label {
            objectName: "frameTime"
            anchors.right: parent.right
            color: Theme.red
            font.pixelSize: 26
            text: debug.frameTimeText
        }
        PillButton {
            objectName: "onTapTest"
            anchors.right: parent.right
            small: true
            text: qsTr("Test")
            variant: PillButton.Red

            onClicked: debug.onTapTest()
        }
    }
}
