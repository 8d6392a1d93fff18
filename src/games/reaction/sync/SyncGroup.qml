import QtQuick
import Zib.Ui

// Shown while the devices agree on the moment to start.
Plate {
    objectName: "syncGroup"
    width: row.width + 72
    height: 104
    color: Theme.scrim
    radius: height / 2
    visible: false

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 20

        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            size: 52
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Getting everyone in sync…")
        }
    }
}
