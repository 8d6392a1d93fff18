import QtQuick
import Zib.Room.Recording
import Zib.Ui

// The round button in the middle of the toolbar. While it records, its disc is a stop square and its ring fills.
Pressable {
    id: face

    required property RecordButton controller

    objectName: "recordButton"
    implicitWidth: 112
    implicitHeight: 112
    text: controller.pressed ? qsTr("Stop recording") : qsTr("Record a video")

    onClicked: controller.onPointerUp()

    Plate {
        anchors.fill: parent
        border.color: Theme.white
        border.width: ring.thickness
        color: face.controller.pressed ? Theme.glass : "transparent"
        radius: width / 2
    }
    CountdownRing {
        id: ring

        anchors.fill: parent
        color: Theme.red
        fillAmount: face.controller.countdown
        visible: face.controller.pressed
    }
    Plate {
        property real squareness: face.controller.pressed ? 1 : 0

        objectName: face.controller.pressed ? "stopSquare" : "innerCircle"
        anchors.centerIn: parent
        width: 82 - 36 * squareness
        height: width
        color: face.controller.pressed ? Theme.red : Theme.pink
        radius: 41 - 30 * squareness

        Behavior on squareness {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutCubic
            }
        }
    }
}
