import QtQuick
import Zib.Ui

Plate {
    id: mark

    implicitWidth: 52
    implicitHeight: implicitWidth
    color: Theme.green
    radius: width / 2

    Accessible.name: qsTr("Done")
    Accessible.role: Accessible.Indicator

    Icon {
        anchors.centerIn: parent
        name: "check"
        size: mark.width * 0.64
    }
    PopIn {
        target: mark
    }
}
