import QtQuick
import Zib.Ui

// The seconds that are left of a turn. It turns red and throbs for the last five.
Badge {
    id: disc

    property int seconds
    readonly property bool isUrgent: seconds <= 5

    color: isUrgent ? Theme.red : Theme.yellow
    implicitWidth: size
    size: 112
    text: seconds
    textColor: isUrgent ? Theme.white : Theme.ink

    onSecondsChanged: {
        if (isUrgent)
            throb.restart();
    }

    NumberAnimation {
        id: throb

        duration: Theme.slow
        from: 1.25
        property: "scale"
        target: disc
        to: 1
    }
}
