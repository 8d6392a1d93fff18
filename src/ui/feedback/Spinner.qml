import QtQuick
import Zib.Ui

Icon {
    id: spinner

    name: "spinner"
    size: 72

    Accessible.name: qsTr("Loading")
    Accessible.role: Accessible.Indicator

    NumberAnimation on angle {
        id: turning

        duration: 900
        from: 0
        loops: Animation.Infinite
    }
    // Starting an animation can bring every other one up to date at once, and one of those may hide this spinner
    // before its start is done: so it follows its showing a moment later, never from inside the change itself.
    Binding {
        delayed: true
        property: "running"
        target: turning
        value: spinner.visible
    }
}
