import QtQuick
import Zib.Room
import Zib.Ui

IconButton {
    readonly property bool muted: CurrentRoom.audio.muteAudio

    objectName: "microphone"
    color: muted ? Theme.red : Theme.glass
    iconName: muted ? "mic-off" : "mic"
    text: muted ? qsTr("Unmute") : qsTr("Mute")

    Behavior on color {
        ColorAnimation {
            duration: Theme.normal
        }
    }

    onClicked: CurrentRoom.audio.onTapMic()
}
