import QtQuick
import Zib.Room
import Zib.Ui

IconButton {
    // The player's own choice. A game may keep the microphone off meanwhile, which the icon shows.
    readonly property bool muted: CurrentRoom.audio.muteAudio

    objectName: "microphone"
    color: muted ? Theme.red : Theme.glass
    iconName: muted || CurrentRoom.audio.isSilenced ? "mic-off" : "mic"
    text: muted ? qsTr("Unmute") : qsTr("Mute")

    Behavior on color {
        ColorAnimation {
            duration: Theme.normal
        }
    }

    onClicked: CurrentRoom.audio.onTapMic()
}
