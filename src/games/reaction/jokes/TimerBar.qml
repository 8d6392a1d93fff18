import QtQuick
import Zib.Ui

// A bar that runs out. It shows only while it is `running`, and one that is stopped early does not end.
Plate {
    id: bar

    property real seconds
    property bool running: false
    property real remaining: 1

    signal ended

    height: 36
    border.color: Theme.white
    border.width: 3
    color: Theme.ink
    radius: height / 2
    visible: running

    Accessible.name: qsTr("Time left")
    Accessible.role: Accessible.ProgressBar
    onRunningChanged: running ? countdown.restart() : countdown.stop()

    NumberAnimation {
        id: countdown

        duration: bar.seconds * 1000
        from: 1
        property: "remaining"
        target: bar
        to: 0

        onFinished: bar.ended()
    }

    PopIn {
        from: 0
        target: bar
    }

    Plate {
        x: 7
        y: x
        width: Math.round(height + bar.remaining * (bar.width - bar.height))
        height: bar.height - 2 * y
        color: bar.remaining * bar.seconds > 5 ? Theme.yellow : Theme.red
        radius: height / 2
    }
}
