import QtQuick
import Zib.Ui

Icon {
    id: spinner

    name: "spinner"
    size: 72

    Accessible.name: qsTr("Loading")
    Accessible.role: Accessible.Indicator

    NumberAnimation on angle {
        duration: 900
        from: 0
        loops: Animation.Infinite
        running: spinner.visible
        to: 360
    }
}
