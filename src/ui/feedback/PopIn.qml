import QtQuick
import Zib.Ui

// Makes `target` spring into place each time it becomes visible.
QtObject {
    id: popIn

    required property Item target
    property real from: 0.7

    readonly property NumberAnimation animation: NumberAnimation {
        alwaysRunToEnd: true
        duration: Theme.normal
        easing.type: Easing.OutBack
        from: popIn.from
        property: "scale"
        running: popIn.target.visible
        target: popIn.target
        to: 1
    }
}
