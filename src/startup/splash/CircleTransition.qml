import QtQuick
import Zib.Ui

// A disc that grows over the whole screen, so that the scene can change behind it, and shrinks away again.
Item {
    id: transition

    signal hideSplashScreen
    signal pushFrameLoaded

    clip: true

    InputBlocker {}

    Plate {
        id: disc

        anchors.centerIn: parent
        width: Math.hypot(parent.width, parent.height)
        height: width
        color: Theme.pink
        radius: width / 2
        scale: 0

        Logo {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -90
        }
    }

    SequentialAnimation {
        running: transition.visible

        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.InCubic
            from: 0
            property: "scale"
            target: disc
            to: 1
        }
        ScriptAction {
            script: transition.hideSplashScreen()
        }
        PauseAnimation {
            duration: Theme.quick
        }
        NumberAnimation {
            duration: Theme.slow
            easing.type: Easing.OutCubic
            property: "scale"
            target: disc
            to: 0
        }
        ScriptAction {
            script: transition.pushFrameLoaded()
        }
    }
}
